// Tests of options N, O, P and G, M: the confirmation and the commands of an index rebuild
// and of an optimize.
#include "menu/index_recovery.h"

#include "menu/menu_test_fixture.h"
#include "shared/record_text.h"

namespace menu {
namespace {

using IndexRecoveryTest = SelectionTest;

TEST_F(IndexRecoveryTest, YesRunsClsRebuildWithTheFilesKeysAndPause) {
  struct Case {
    const char* keys;
    CommandLine rebuild;
  } const cases[] = {
      {"n\ny\nz\n",
       {"/opt/pars/REBUILD", "//q", "GOLFSTAT.DAT", "/k:1+16:6+8d:1+4,5+1,17+8d:17+8d", "/i",
        "/v", "/e"}},
      {"O\nY\nz\n", {"/opt/pars/REBUILD", "//q", "MEMBER.DAT", "/k:1+5:6+30d", "/i", "/v", "/e"}},
      {"p\ny\nz\n", {"/opt/pars/REBUILD", "//q", "COURSE.DAT", "/k:1+1", "/i", "/v", "/e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    runner.runs.clear();
    Select(c.keys);
    EXPECT_EQ(runner.runs, (std::vector<CommandLine>{{"CLS"}, c.rebuild, {"PAUSE"}}));
  }
}

TEST_F(IndexRecoveryTest, QuestionIsAskedUntilYOrNAndTheMarkerStaysMeanwhile) {
  std::vector<std::string> marker, question;
  terminal.SetIdleHook([&] {
    marker.push_back(terminal.TextAt(16, 27, 2));
    question.push_back(terminal.TextAt(24, 1, 40));
  });
  Select("o\nx\n<Esc>N\nz\n");
  EXPECT_TRUE(runner.runs.empty());
  // Waits: "o", Enter, then "x", Enter, Esc, "N", Enter at the question.
  ASSERT_GE(marker.size(), 7u);
  for (size_t i = 2; i < 7; ++i) {
    EXPECT_EQ(marker[i], "->") << i;
    EXPECT_EQ(question[i].substr(0, 26), " Run this Utility?  (Y/N):") << i;
  }
  EXPECT_EQ(question[2], shared::PadTo(" Run this Utility?  (Y/N):", 40));
  // N paints the menu afresh: no marker.
  EXPECT_EQ(terminal.TextAt(16, 27, 2), "  ");
  EXPECT_EQ(terminal.TextAt(24, 2, 18), "ENTER A SELECTION:");
}

TEST_F(IndexRecoveryTest, OptimizeOptionsPointAtTheirTextAndRunClsOptimizeAndPause) {
  struct Case {
    const char* keys;
    int line;
    int col;
    const char* mark;
    CommandLine optimize;
  } const cases[] = {
      {"g\nx\ny\nz\n", 14, 21, "<-", {"/opt/pars/OPTIMIZE", "GOLFSTAT.DAT"}},
      {"M\nx\nY\nz\n", 11, 27, "->", {"/opt/pars/OPTIMIZE", "MEMBER.DAT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    runner.runs.clear();
    std::vector<std::string> marks;
    terminal.SetIdleHook([&] { marks.push_back(terminal.TextAt(c.line, c.col, 2)); });
    Select(c.keys);
    EXPECT_EQ(runner.runs, (std::vector<CommandLine>{{"CLS"}, c.optimize, {"PAUSE"}}));
    // Waits: the letter, Enter, then "x", Enter at the question: the mark stands meanwhile.
    ASSERT_GE(marks.size(), 4u);
    EXPECT_EQ(marks[2], c.mark);
    EXPECT_EQ(marks[3], c.mark);
    EXPECT_EQ(terminal.TextAt(c.line, c.col, 2), "  ") << "the menu is painted afresh";
  }
}

TEST_F(IndexRecoveryTest, OptimizeAnsweredNoRunsNothing) {
  Select("m\nn\nz\n");
  EXPECT_TRUE(runner.runs.empty());
  EXPECT_EQ(terminal.TextAt(24, 2, 18), "ENTER A SELECTION:");
}

}  // namespace
}  // namespace menu
