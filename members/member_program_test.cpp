// Tests of the program's start-up: the mode each switch list selects, the refusal, and its
// own start-up failures shown before the launch check.
#include "members/member_program.h"

#include <gtest/gtest.h>

#include <string>

#include "members/test_bed.h"

namespace members {
namespace {

using platform::FileStatus;
using testing::TestBed;

TEST(MemberProgramTest, SwitchesSelectTheMode) {
  struct Row {
    const char* switches;
    int col;
    const char* title;
  };
  static constexpr Row kRows[] = {
      {"(+1+5)", 31, "*** ADD A MEMBER ***"},
      {"(+1+2+5)", 31, "*** ADD A MEMBER ***"},
      {"(+2+5)", 28, ">>> BROWSE MEMBERS BY ID <<<"},
      {"(+2+3+5)", 27, ">>> BROWSE MEMBERS BY NAME <<<"},
      {"(+3+5)", 27, ">>> BROWSE MEMBERS BY NAME <<<"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.switches);
    TestBed bed;
    bed.terminal().Script("<Esc>q<Enter>");
    EXPECT_EQ(bed.Run(row.switches), 0);
    const int length = static_cast<int>(std::string(row.title).size());
    EXPECT_EQ(bed.terminal().waits().at(0).TextAt(8, row.col, length), row.title);
    EXPECT_EQ(bed.terminal().waits().at(0).TextAt(2, 3, 16), "DATE: 12/12/2026");
    EXPECT_EQ(bed.terminal().waits().at(0).TextAt(5, 13, 11), "PINE VALLEY");
  }
}

TEST(MemberProgramTest, RefusesWithoutTheLaunchMarkerOrAMode) {
  for (const char* switches : {"", "(+1)", "(+2+3)", "(+5)", "(+4+5)"}) {
    SCOPED_TRACE(switches);
    TestBed bed;
    EXPECT_EXIT(bed.Run(switches), ::testing::ExitedWithCode(9),
                "^L24:ILLEGAL EXECUTION OF VORNGS04.EXE!\nbells:0\n$");
  }
}

// Without its switches the program still opens its files, runs the course check and reads
// the control files first, so their failures are what the user sees.
TEST(MemberProgramTest, StartUpFailuresComeBeforeTheLaunchCheck) {
  {
    TestBed bed;
    bed.store().FailOpen("GOLFSTAT.DAT", FileStatus('3', '5'));
    bed.store().FailOpen("MEMBER.DAT", FileStatus('3', '5'));
    bed.terminal().Script("x<Enter>");
    EXPECT_EXIT(bed.Run(""), ::testing::ExitedWithCode(9),
                "^L24:GOLFSTAT FILE OPEN ERROR = 35 x\n");
  }
  {
    TestBed bed;
    bed.store().FailOpen("COURSE.DAT", FileStatus('3', '9'));
    bed.terminal().Script("x<Enter>");
    EXPECT_EXIT(bed.Run(""), ::testing::ExitedWithCode(9), "^L24:COURSE FILE OPEN ERROR = 39 x\n");
  }
  {
    TestBed bed;
    bed.store().FailOn("COURSE.DAT", shared::FileOp::kRead, 2, FileStatus('2', '3'));
    bed.terminal().Script("x<Enter>");
    EXPECT_EXIT(bed.Run(""), ::testing::ExitedWithCode(9), "^L24:COURSE FILE READ ERROR = 23 x\n");
  }
  {
    TestBed bed;
    bed.text_files().FailReads(FileStatus('3', '5'));
    bed.terminal().Script("x<Enter>");
    EXPECT_EXIT(bed.Run(""), ::testing::ExitedWithCode(9), "^L24:DATE READ ERROR = 35 x\n");
  }
}

}  // namespace
}  // namespace members
