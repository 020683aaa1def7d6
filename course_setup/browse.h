// Paging through the tee areas of COURSE.DAT: previous, next, and reading a tee area again.
// Each step leaves the tee area it read as both the record area and the current tee area.
#pragma once

#include <string_view>

#include "course_setup/tee_area_screen.h"
#include "shared/program.h"

namespace course_setup {

inline constexpr std::string_view kNoMoreRecords =
    "No More Records In The Direction You Are Going!";

// The fatal "COURSE FILE READ ERROR = " with |status| on the message line; return code 9.
[[noreturn]] void FatalCourseRead(shared::Program& program, platform::FileStatus status);

// Starts at the key equal to |tee_area_key| and reads next into |*tee_area|. A status
// other than "00" is the fatal "COURSE FILE READ ERROR = " on the message line.
void ReadTeeAreaAgain(shared::Program& program, std::string_view tee_area_key, TeeArea* tee_area);

// F1: the tee area before the current one, shown. When there is none: the message, the
// enter pause, the browse key legend, then the current tee area read again and shown.
void ShowPreviousTeeArea(shared::Program& program, TeeArea* tee_area);

// F2: the next tee area, shown; at the end of the file as F1 at the start. A read status
// other than "00" and "10" is the fatal read error.
void ShowNextTeeArea(shared::Program& program, TeeArea* tee_area);

}  // namespace course_setup
