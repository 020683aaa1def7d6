// The colour selection program VORNGS06: the user pages through the five colour sets, each
// shown on a whole screen, and stores the chosen one in COLOR.CTL.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"

namespace colours {

inline constexpr std::string_view kProgramName = "VORNGS06";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS06 (+5)\n"
    "Colour selection: F1 and F2 page through the five colour sets, F3 stores the\n"
    "shown one in COLOR.CTL, F4 or Esc keep the colours valid at start. Started by\n"
    "the main menu (option I).\n";

inline constexpr std::string_view kNoMoreColours = "No More Colors In The Direction You Are Going!";
inline constexpr std::string_view kSelectedColoursSaved = "Selected Colors Saved!";
inline constexpr std::string_view kDefaultColoursSaved = "Default Colors Saved!";

// Refuses to run (with the bell) without the launch marker, reads the first course record
// for the banner and the colour set valid at start, and runs the key loop: F1/F2 page, F3
// stores the shown set, F4/Esc store the set valid at start (set 1 when there was none).
// COLOR.CTL is replaced in one step at the end, so it holds the earlier record until then.
// Returns 0; fatal start-up errors stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

}  // namespace colours
