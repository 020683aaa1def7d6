// Tests of VORNGS01's start-up on the memory terminal: the launch modes, the screen of a
// round, and the start-up failures (death tests matching the screen left on stderr).
#include "round_entry/round_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "round_entry/round_entry_testing.h"

namespace round_entry {
namespace {

using platform::FileStatus;
using shared::FileOp;

// The fixture's SetUp loads three tee areas of one course and members 0012-1 and 0012-2, and
// writes DATE.CTL as "12122026", which is the date the banner shows.
class RoundEntryStartTest : public round_entry_testing::RoundEntryTest {};

TEST_F(RoundEntryStartTest, ScreenOfARound) {
  // Esc at the first wait opens the quit prompt and Q answers it, so wait 0 holds the fresh screen
  // and wait 1 holds the prompt.
  ASSERT_EQ(RunWith("<Esc>Q<Enter>"), 0);
  // An empty line of the frame is the two borders around 78 blanks, which makes 80 columns.
  const std::string side = "║" + std::string(78, ' ') + "║";
  EXPECT_EQ(At(0, 1, 1, 0),
            "╔══════════════════════════════════════════════════════════════════════════════╗");
  EXPECT_EQ(At(0, 2, 1, 0),
            "║ DATE: 12/12/2026               PARSCRIBE                         RELEASE 1.0 ║");
  EXPECT_EQ(At(0, 4, 1, 0),
            "║ [18-HOLE]                                                                    ║");
  EXPECT_EQ(At(0, 5, 1, 0),
            "║       COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP              ║");
  EXPECT_EQ(At(0, 6, 1, 0), side);
  EXPECT_EQ(At(0, 7, 1, 0),
            "║       MEMBER ID:    0 - 1    MEMBER NAME:                                    ║");
  EXPECT_EQ(At(0, 9, 1, 0),
            "║       DATE PLAYED:                ROUND NBR:       TEE AREA:                 ║");
  EXPECT_EQ(At(0, 10, 1, 0),
            "╠═══════════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦════════════╣");
  EXPECT_EQ(At(0, 11, 1, 0),
            "║           ║     ║     ║ ╔════════════════════════╗  ║     ║     ║            ║");
  // The prompt box covers columns 27-52 of the grid frame because DrawRoundScreen draws it after
  // the grid.
  EXPECT_EQ(At(0, 13, 27, 26), "║   *** ADD ROUNDS ***   ║");
  EXPECT_EQ(At(0, 15, 27, 26), "║      Please Enter:     ║");
  EXPECT_EQ(At(0, 16, 27, 26), "║        MEMBER ID       ║");
  EXPECT_EQ(At(0, 17, 27, 26), "║       DATE PLAYED      ║");
  EXPECT_EQ(At(0, 18, 27, 26), "║        TEE AREA        ║");
  EXPECT_EQ(At(0, 19, 27, 26), "╚════════════════════════╝");
  EXPECT_EQ(At(0, 22, 1, 0),
            "╠═══════════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩════════════╣");
  EXPECT_EQ(MessageAt(0), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  // The cursor starts on the member number field at 7/20.
  EXPECT_EQ(CursorAt(0), std::make_pair(7, 20));
  EXPECT_TRUE(terminal_.waits()[0].image.cells[(16 - 1) * 80 + 34 - 1].emphasised);
  EXPECT_TRUE(terminal_.waits()[0].image.cells[(5 - 1) * 80 + 17 - 1].emphasised);
  // The quit prompt asked at 23/31.
  EXPECT_EQ(MessageAt(1), "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(CursorAt(1), std::make_pair(23, 31));
}

// Each run starts fresh, and "(+1+2+5)" shows that +1 wins over +2.
TEST_F(RoundEntryStartTest, ModeSwitchSetsTheRoundType) {
  const struct {
    const char* switches;
    const char* label;
  } cases[] = {{"(+1+5)", "[FRONT-9]"},
               {"(+1+2+5)", "[FRONT-9]"},
               {"(+2+5)", "[BACK-9] "},
               {"(+3+5)", "[18-HOLE]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.switches);
    // Clearing the terminal makes wait 0 belong to this run and not to the case before it.
    terminal_ = shared::TestTerminal();
    ASSERT_EQ(RunWith("<Esc>q<Enter>", c.switches), 0);
    // Nine characters are read, so the eight-character "[BACK-9]" is followed by the frame's
    // blank.
    EXPECT_EQ(At(0, 4, 3, 9), c.label);
  }
}

using RoundEntryStartDeathTest = RoundEntryStartTest;

TEST_F(RoundEntryStartDeathTest, RefusedLaunchRingsTheBell) {
  // Each of these lists is refused: no switches, +5 with no round type, a round type without +5,
  // and +4+5. Each refusal exits with code 9 and leaves one bell after the line-24 message.
  for (const char* switches : {"", "(+5)", "(+1+2)", "(+4+5)"}) {
    SCOPED_TRACE(switches);
    EXPECT_EXIT(RunWith("", switches), ::testing::ExitedWithCode(9),
                "L24:ILLEGAL EXECUTION OF VORNGS01.EXE!\nbells:1");
  }
}

TEST_F(RoundEntryStartDeathTest, StartUpFailuresStopWithCode9) {
  {
    // The empty store holds no GOLFSTAT file, so opening it gives status 35.
    auto empty_store = platform::NewMemoryIndexedFileStore();
    shared::Program program(kProgramName, terminal_, *empty_store, files_, clock_);
    terminal_.Script("<Enter>");
    EXPECT_EXIT(round_entry::Run(program, shared::Switches::Parse("(+3+5)")), ::testing::ExitedWithCode(9),
                "L24:GOLFSTAT FILE OPEN ERROR = 35");
  }
}

TEST_F(RoundEntryStartDeathTest, IncompleteCourseStops) {
  // Tee area 2 is rewritten with a total par of "00", which the start-up takes as an incomplete
  // course setup.
  shared::CourseRecord middle = Course("2", std::string(18, '4'));
  middle.total_par = "00";
  std::unique_ptr<platform::IndexedFile> course;
  ASSERT_TRUE(shared::OpenDataFile(*memory_, shared::DataFile::kCourse, &course).exact_ok());
  ASSERT_TRUE(course->Rewrite(middle.Format()).ok());
  ASSERT_TRUE(course->Close().exact_ok());
  EXPECT_EXIT(RunWith("<Enter>"), ::testing::ExitedWithCode(9), "L24:INCOMPLETE COURSE SETUP!");
}

TEST_F(RoundEntryStartDeathTest, MissingDateControlFileStops) {
  // A fresh set of text files has no DATE.CTL, so reading the working date gives status 35.
  files_ = shared::TestTextFiles();
  EXPECT_EXIT(RunWith("<Enter>"), ::testing::ExitedWithCode(9), "L24:DATE READ ERROR = 35");
}

}  // namespace
}  // namespace round_entry
