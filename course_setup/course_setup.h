// The golf course setup program VORNGS05: start-up and the browse loop over the three tee
// areas of COURSE.DAT, from which the user modifies the shown tee area.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"

namespace course_setup {

inline constexpr std::string_view kProgramName = "VORNGS05";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS05 (+5)\n"
    "Golf course setup: the course and group names and the par of every hole for the\n"
    "Front, Middle and Back tee areas. Started by the main menu (option H).\n";

// Refuses to run without the launch marker, opens COURSE.DAT, shows its first tee area and
// runs the browse loop until F4 or Esc; returns 0. Fatal file errors stop the program with
// return code 9 (start-up form before the first screen, message-line form after it).
int Run(shared::Program& program, const shared::Switches& switches);

}  // namespace course_setup
