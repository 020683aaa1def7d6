// End-to-end tests of VORNGS06 in a pseudo-terminal: the colour screen, what F3 and F4 store
// in COLOR.CTL, the emphasis of colour set 5, and a killed program leaving COLOR.CTL valid.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace colours {
namespace {

using e2e::PtyProgram;

// Palette indexes as the emulator reports the colours curses sets.
constexpr int kBlack = 0;
constexpr int kBlue = 4;
constexpr int kCyan = 6;
constexpr int kWhite = 7;

// The whole screen expected in the InitReady directory with no COLOR.CTL. Rows and columns count
// from 1 at the top-left border corner, so the sample text starts on row 11, the set number sits
// at row 15 column 41, and the message line is row 23 from column 3.
const std::vector<std::string> kColourScreen = {
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║ DATE: 12/12/2026               PARSCRIBE                         RELEASE 1.0 ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║                                                                              ║",
    "║   COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP                  ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                        >>> COLOR SELECTION SCREEN <<<                        ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                             This is how data will                            ║",
    "║                             appear inside a data                             ║",
    "║                                 entry field.                                 ║",
    "║                                                                              ║",
    "║                               Color#  1 of 5                                 ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                          ADJUST BRIGHTNESS & CONTRAST                        ║",
    "║                         ON YOUR MONITOR TO DEEPEN COLOR                      ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║ F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT                                    ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
};

// Each test starts from a working directory prepared by InitReady, runs VORNGS06 in it, and then
// reads it in its assertions; what one run writes there is what the next run in the same test
// starts from.
class ColoursE2eTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.InitReady(); }

  // The default "(+5)" carries the launch marker; passing {} starts the program without it, as the
  // refusal test does.
  std::unique_ptr<PtyProgram> Start(const e2e::Switches& switches = "(+5)") {
    return e2e::StartChild("VORNGS06", switches, dir_.path());
  }

  e2e::WorkDir dir_;
};

// With no colour record, set 1 is shown, and F4 still writes a record: the set shown at start,
// here set 1, as "701\r\n".
TEST_F(ColoursE2eTest, WithoutColorCtlSetOneIsShownAndF4StoresIt) {
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForLines(kColourScreen));
  // Column 30 is the blank just before "This", so the bold white-on-black emphasis reaches that
  // cell and not only the letters.
  const e2e::CellInfo sample = p->CellAt(11, 30);
  EXPECT_TRUE(sample.bold);
  EXPECT_EQ(sample.fg, kWhite);
  EXPECT_EQ(sample.bg, kBlack);
  EXPECT_FALSE(p->CellAt(8, 26).bold);
  EXPECT_TRUE(p->CellAt(15, 41).bold);  // the set number
  // The mark is taken just before F4 so that the wait looks only at what is drawn in reply to the
  // key.
  const PtyProgram::Mark leaving = p->MarkNow();
  p->F(4);
  EXPECT_TRUE(p->WaitShown("Default Colors Saved!", 23, 3, leaving));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("COLOR.CTL"), "701\r\n");
}

// Starting from the set 4 record, F4 after paging to set 5 leaves the file as it was, while F3
// writes the shown set 5 as "775\r\n". The cyan background of the corner cell shows that set 4's
// colours were applied at start.
TEST_F(ColoursE2eTest, F4KeepsTheSetOfTheStartAndF3StoresTheShownOne) {
  dir_.WriteText("COLOR.CTL", "734\r\n");
  {
    auto p = Start();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor("Color#  4 of 5", 15, 33));
    EXPECT_EQ(p->CellAt(1, 1).bg, kCyan);
    p->F(2);
    ASSERT_TRUE(p->WaitFor("Color#  5 of 5", 15, 33));
    p->F(4);
    EXPECT_EQ(p->WaitExit(), 0);
    EXPECT_EQ(dir_.ReadText("COLOR.CTL"), "734\r\n");
  }
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Color#  4 of 5", 15, 33));
  p->F(2);
  ASSERT_TRUE(p->WaitFor("Color#  5 of 5", 15, 33));
  const PtyProgram::Mark saving = p->MarkNow();
  p->F(3);
  EXPECT_TRUE(p->WaitShown("Selected Colors Saved!", 23, 3, saving));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("COLOR.CTL"), "775\r\n");
}

// F1 at set 1 and F2 at set 5 each give the message with the Enter pause and keep the shown set.
// Esc then ends the program as F4 does, storing set 1, the set of the start.
TEST_F(ColoursE2eTest, PagingStopsAtEitherEnd) {
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Color#  1 of 5", 15, 33));
  p->F(1);
  ASSERT_TRUE(p->WaitFor("No More Colors In The Direction You Are Going!", 23, 3));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT ", 23, 3));
  EXPECT_EQ(p->TextAt(15, 33, 14), "Color#  1 of 5");
  for (int set = 2; set <= 5; ++set) {
    p->F(2);
    ASSERT_TRUE(p->WaitFor("Color#  " + std::to_string(set) + " of 5", 15, 33));
  }
  p->F(2);
  ASSERT_TRUE(p->WaitFor("No More Colors In The Direction You Are Going!", 23, 3));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT ", 23, 3));
  EXPECT_EQ(p->TextAt(15, 33, 14), "Color#  5 of 5");
  const PtyProgram::Mark leaving = p->MarkNow();
  p->Esc();
  EXPECT_TRUE(p->WaitShown("Default Colors Saved!", 23, 3, leaving));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("COLOR.CTL"), "701\r\n");
}

// White on white: plain text vanishes, as in the colour set itself; emphasised text (the
// entry fields and the sample lines) is drawn bold blue so that it can still be read.
TEST_F(ColoursE2eTest, SetFiveShowsEmphasisedTextReadable) {
  // Only COLOR.CTL decides the starting set here, so the screen opens on set 5.
  dir_.WriteText("COLOR.CTL", "775\r\n");
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Color#  5 of 5", 15, 33));
  const e2e::CellInfo sample = p->CellAt(11, 31);  // the "T" of "This"
  EXPECT_EQ(sample.text, "T");
  EXPECT_TRUE(sample.bold);
  EXPECT_EQ(sample.fg, kBlue);
  EXPECT_EQ(sample.bg, kWhite);
  // Row 8 column 30 is the "C" of "COLOR" in the title.
  const e2e::CellInfo title = p->CellAt(8, 30);
  EXPECT_EQ(title.fg, kWhite);
  EXPECT_EQ(title.bg, kWhite);
  p->F(4);
  EXPECT_EQ(p->WaitExit(), 0);
}

// SIGKILL gives the program no chance to write, so COLOR.CTL must still hold the starting record
// after paging to set 5. The harness reports a death by signal as 128 plus the signal number.
TEST_F(ColoursE2eTest, AKilledProgramLeavesColorCtlAsItWas) {
  dir_.WriteText("COLOR.CTL", "734\r\n");
  {
    auto p = Start();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor("Color#  4 of 5", 15, 33));
    p->F(2);
    ASSERT_TRUE(p->WaitFor("Color#  5 of 5", 15, 33));
    ASSERT_EQ(kill(p->pid(), SIGKILL), 0);
    EXPECT_EQ(p->WaitExit(), 128 + SIGKILL);
  }
  EXPECT_EQ(dir_.ReadText("COLOR.CTL"), "734\r\n");

  // Without a colour record at start there is still none: every program then uses set 1.
  ASSERT_EQ(std::remove(dir_.File("COLOR.CTL").c_str()), 0);
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Color#  1 of 5", 15, 33));
  ASSERT_EQ(kill(p->pid(), SIGKILL), 0);
  EXPECT_EQ(p->WaitExit(), 128 + SIGKILL);
  EXPECT_FALSE(dir_.Exists("COLOR.CTL"));
}

// Without switches VORNGS06 exits with return code 9 after exactly one bell and creates no
// COLOR.CTL; VORNGS05 is refused the same way but without the bell.
TEST_F(ColoursE2eTest, RefusedWithTheBellWithoutTheLaunchMarker) {
  auto p = Start({});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 1);
  EXPECT_FALSE(dir_.Exists("COLOR.CTL"));
}

}  // namespace
}  // namespace colours
