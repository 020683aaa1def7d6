// The round browse and maintenance program VORNGS02: its start-up, then searches and
// browsing of the rounds until the user quits.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"

namespace round_browse {

inline constexpr std::string_view kProgramName = "VORNGS02";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS02 (+5)\n"
    "Round browse and maintenance: finds a member's rounds by member ID and date\n"
    "played, pages through the rounds, corrects their scores, deletes them and\n"
    "changes their accounting date. Started by the main menu (option E).\n";

// Checks the launch (the launch marker; otherwise the refusal with the bell), opens
// GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT, runs the course check, reads the colours and the
// working date and makes the keyboard set-up; then repeats search and browse until the user
// quits at the search screen or no round is left to show, and returns 0. A refused launch, a
// failed course check and fatal file errors stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

}  // namespace round_browse
