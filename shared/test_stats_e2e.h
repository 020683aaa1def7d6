// For the end-to-end tests of the statistics programs only: a working directory holding the
// small fixed club of shared/test_stats_club.h, and the program started in it as the menu
// starts it, printing to PRINTER.PRN there.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "shared/test_print_pages.h"
#include "shared/test_stats_club.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace shared {

class StatsClubE2eTest : public ::testing::Test {
 protected:
  StatsClubE2eTest() {
    dir_.InitReady();
    dir_.Load("COURSE.DAT", ClubCourseRecords());
    dir_.Load("MEMBER.DAT", Formatted(ClubMembers()));
    dir_.Load("GOLFSTAT.DAT", Formatted(ClubRounds()));
  }

  // |program| with the launch marker, printing to |printer| in the working directory.
  std::unique_ptr<e2e::PtyProgram> Start(std::string_view program,
                                         const std::string& printer = "PRINTER.PRN") {
    e2e::ChildOptions options;
    options.printer = dir_.File(printer);
    return e2e::StartChild(program, "(+5)", dir_.path(), options);
  }
  PrintPages Printed() const { return PrintPages(dir_.ReadText("PRINTER.PRN")); }

  e2e::WorkDir dir_;
};

}  // namespace shared
