// The course setup screen: one tee area with its names, the two par grids and the front-nine
// and back-nine pars, and the key legends of browsing and modifying.
#pragma once

#include <string_view>

#include "platform/terminal.h"
#include "shared/course_file.h"
#include "shared/program.h"

namespace course_setup {

// The tee area the screen works on: the record area keeps the record as last read from
// COURSE.DAT (quitting a modification restores it); the current copy is shown and edited.
struct TeeArea {
  shared::CourseRecord as_read;
  shared::CourseRecord current;

  // The record just read becomes both the record area and the current tee area.
  void Take(const shared::CourseRecord& record) { as_read = current = record; }
};

inline constexpr std::string_view kBrowseLegend = "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY";
inline constexpr std::string_view kModifyLegend = "F1=PREV-F   F4=QUIT";

// Redraws the whole screen for |*current| (frame, title, tee area, banner, grids and pars),
// recomputes its three par totals into it, shows the front-nine and back-nine pars and
// writes the browse key legend.
void ShowTeeArea(shared::Program& program, shared::CourseRecord* current);

// Shows the front-nine par at line 13 and the back-nine par at line 19, column 73, each a
// leading zero shown as a blank.
void ShowNinePars(platform::Terminal& terminal, const shared::CourseRecord& record);

}  // namespace course_setup
