// The criteria screen of VORNGS07: its texts and values, and its 13 fields with their checks
// for the criteria walk (the start prompt is the walk's own last field).
#pragma once

#include <string_view>
#include <vector>

#include "detail_report/criteria.h"
#include "platform/terminal.h"
#include "shared/course_file.h"
#include "shared/member_range_fields.h"
#include "shared/program.h"
#include "shared/report_walk.h"

namespace detail_report {

inline constexpr std::string_view kMustBeYOrN = "MUST BE 'Y' OR 'N'";
inline constexpr std::string_view kMustBeEOrS = "MUST BE 'E' OR 'S'";

class CriteriaScreen {
 public:
  // The program and the criteria must outlive the screen; the fields store what the user
  // enters in |criteria|.
  CriteriaScreen(shared::Program& program, Criteria& criteria);

  // The screen frame with the course banner of |course|, the texts of the criteria screen
  // and the current values (emphasised). The key legend is the walk's.
  void Paint(const shared::CourseRecord& course);
  // The 13 fields in entry order: start member number and suffix, stop member number and
  // suffix, begin and end date, the six include flags, the report format.
  std::vector<shared::CriteriaField> Fields();

 private:
  void ShowDate(int col, const std::string& date);
  void ShowFlag(int flag);
  void ShowFormatLabel();
  shared::MemberRangeValues Range();
  shared::CriteriaField FlagField(int number, int flag);
  shared::CriteriaField FormatField(int number);
  // The message and the enter pause, then the key legend; returns |next|.
  int Refuse(std::string_view message, int next);

  shared::Program& program_;
  platform::Terminal& terminal_;
  Criteria& criteria_;
  platform::ScreenImage saved_;  // the screen under the format box
};

}  // namespace detail_report
