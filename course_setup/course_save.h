// Saving a modified tee area: the record rewritten, then the course and group names copied
// into every record of COURSE.DAT.
#pragma once

#include <string_view>

#include "course_setup/tee_area_screen.h"
#include "shared/program.h"

namespace course_setup {

inline constexpr std::string_view kUpdatingFile = "Updating File!";

// Rewrites the current tee area (totals recomputed), shows "Updating File!" with the clock
// pause, rewrites every record with the current tee area's names, and reads the saved tee
// area again into |*tee_area|. A rewrite status other than "00" is the fatal "COURSE FILE
// REWRITE ERROR = ", a read status other than "00" (or "10" ending the copy) the fatal
// "COURSE FILE READ ERROR = ", both on the message line.
void SaveTeeArea(shared::Program& program, TeeArea* tee_area);

}  // namespace course_setup
