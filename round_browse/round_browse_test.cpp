// Tests of VORNGS02's start-up on the memory terminal: the search screen it starts with, the
// quit prompt of the search screen, and the refused launch.
#include "round_browse/round_browse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "round_browse/browse_testing.h"

namespace round_browse {
namespace {

using browse_testing::BrowseTest;

// Adds nothing to BrowseTest; it names the start-up tests, and the DeathTest alias below reuses it
// so googletest runs the exiting tests first, as its naming convention intends.
class RoundBrowseStartTest : public BrowseTest {};

TEST_F(RoundBrowseStartTest, SearchScreen) {
  // Esc on the first field raises the quit question and Q ends the run with 0, so wait 0 holds the
  // untouched search screen.
  ASSERT_EQ(RunWith("<Esc>Q<Enter>"), 0);
  // The member ID reads 0 - 1 because the search starts from member number 0000 and suffix 1; the
  // prompt box covers the middle of the empty grid.
  const std::vector<std::string> expected = {
      "╔══════════════════════════════════════════════════════════════════════════════╗",
      "║ DATE: 12/12/2026               PARSCRIBE                         RELEASE 1.0 ║",
      "╠══════════════════════════════════════════════════════════════════════════════╣",
      "║                                                                              ║",
      "║       COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP              ║",
      "║                                                                              ║",
      "║       MEMBER ID:    0 - 1    MEMBER NAME:                                    ║",
      "║                                                                              ║",
      "║       DATE PLAYED:                ROUND NBR:       TEE AREA:                 ║",
      "╠═══════════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦════════════╣",
      "║           ║     ║     ║ ╔════════════════════════╗  ║     ║     ║            ║",
      "╠═══════════╬═════╬═════╬═║                        ║══╬═════╬═════╬════════════╣",
      "║           ║     ║     ║ ║   >> BROWSE ROUNDS <<  ║  ║     ║     ║            ║",
      "╠═══════════╬═════╬═════╬═║                        ║══╬═════╬═════╬════════════╣",
      "║           ║     ║     ║ ║   Please Enter Search  ║  ║     ║     ║            ║",
      "╠═══════════╬═════╬═════╬═║   Criteria at Cursor.  ║══╬═════╬═════╬════════════╣",
      "║           ║     ║     ║ ║    DATE may be Blank   ║  ║     ║     ║            ║",
      "╠═══════════╬═════╬═════╬═║                        ║══╬═════╬═════╬════════════╣",
      "║           ║     ║     ║ ╚════════════════════════╝  ║     ║     ║            ║",
      "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
      "║           ║     ║     ║     ║     ║     ║     ║     ║     ║     ║            ║",
      "╠═══════════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩════════════╣",
      "║ F1=PREV-F   F4=QUIT                                                          ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝",
  };
  // Compared line by line from column 1, so a failure names the line that differs.
  for (int line = 1; line <= 24; ++line) {
    EXPECT_EQ(At(0, line, 1), expected[static_cast<size_t>(line - 1)]) << "line " << line;
  }
  // The first field is the member number.
  EXPECT_EQ(CursorAt(0), std::make_pair(7, 20));
  const platform::ScreenImage& screen = waits()[0].image;
  const auto emphasised = [&screen](int line, int col) {
    return screen.cells[static_cast<size_t>((line - 1) * 80 + col - 1)].emphasised;
  };
  // This line of the box is displayed with emphasis; the line at 448 is displayed without it.
  EXPECT_TRUE(emphasised(17, 32));   // " DATE may be Blank "
  EXPECT_FALSE(emphasised(15, 31));  // "Please Enter Search"
  EXPECT_TRUE(emphasised(5, 17));    // the course name
  EXPECT_TRUE(emphasised(7, 23));    // the member number
}

TEST_F(RoundBrowseStartTest, QuitPromptOfTheSearchScreen) {
  // Esc asks; "x" asks again; "r" resumes on the member number; F4 asks; "q" quits.
  ASSERT_EQ(RunWith("<Esc>x<Enter>r<Enter><F4>q<Enter>"), 0);
  const std::vector<std::string> messages = Messages();
  // Eight key waits: w0 the member number takes Esc, w1-w2 the question takes x and Enter, w3-w4 r
  // and Enter, w5 the member number takes F4, w6-w7 q and Enter.
  ASSERT_EQ(messages.size(), 8u);
  for (size_t wait : {1, 2, 3, 4, 6, 7}) {
    // Only the first 30 characters are the question; the answer typed at column 34 follows them.
    EXPECT_EQ(messages[wait].substr(0, 30), "Quit BROWSE?  Q=Quit, R=Resume") << wait;
    EXPECT_EQ(CursorAt(wait), std::make_pair(23, 34)) << wait;
  }
  // After R the legend is put back and the cursor returns to the member number.
  EXPECT_EQ(messages[5], "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(CursorAt(5), std::make_pair(7, 20));
}

using RoundBrowseStartDeathTest = RoundBrowseStartTest;

TEST_F(RoundBrowseStartDeathTest, LaunchWithoutTheMarkerIsRefusedWithTheBell) {
  for (const char* switches : {"", "()", "(+1)", "(+3+4)"}) {
    SCOPED_TRACE(switches);
    EXPECT_EXIT(RunWith("", switches), ::testing::ExitedWithCode(9),
                "^L24:ILLEGAL EXECUTION OF VORNGS02.EXE!\nbells:1\n$");
  }
}

TEST_F(RoundBrowseStartDeathTest, CourseCheckComesBeforeTheWorkingDate) {
  // With DATE.CTL gone and a sound course, the run passes the course check and dies at the working
  // date with status 35.
  files_ = shared::TestTextFiles();  // no DATE.CTL
  EXPECT_EXIT(RunWith("<Enter>"), ::testing::ExitedWithCode(9), "^L24:DATE READ ERROR = 35");

  std::unique_ptr<platform::IndexedFile> course;
  ASSERT_TRUE(shared::OpenDataFile(*memory_, shared::DataFile::kCourse, &course).exact_ok());
  shared::CourseRecord middle = grid_testing::CourseWithPars(std::string(18, '4'), "2");
  // A total par of 00 against eighteen pars of 4 makes the course check fail.
  middle.total_par = "00";
  ASSERT_TRUE(course->Rewrite(middle.Format()).exact_ok());
  ASSERT_TRUE(course->Close().exact_ok());
  // DATE.CTL is still missing, yet the course message comes out: the course check runs before the
  // date is read.
  EXPECT_EXIT(RunWith("<Enter>"), ::testing::ExitedWithCode(9), "^L24:INCOMPLETE COURSE SETUP!");
}

}  // namespace
}  // namespace round_browse
