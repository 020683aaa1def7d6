// Tests of the in-memory terminal and its cell grid: writing and clipping, box characters,
// colours, save and restore, and the key script.
#include "platform/memory_terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A run of |n| blanks, used to build expected Dump lines.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Each row writes text at a position and reads a span back. In the first row, A, B and C land in
// columns 78-80 and D and E are dropped, so five cells read from column 76 give two blanks and
// "ABC"; in the third, X falls on column 0 and is dropped while A lands in column 1.
TEST(MemoryTerminalTest, DisplayIsCutOffAtTheScreenEdges) {
  struct Row {
    int line, col;
    const char* text;
    int read_line, read_col, read_length;
    const char* expected;
  } const rows[] = {
      {1, 78, "ABCDE", 1, 76, 5, "  ABC"},  // cut at column 80
      {1, 78, "ABCDE", 2, 1, 3, "   "},     // nothing wraps onto the next line
      {3, 0, "XAB", 3, 1, 3, "AB "},        // left of column 1 is cut off too
      {25, 80, "QR", 25, 79, 2, " Q"},      // the last cell of the screen
      {26, 1, "ZZ", 25, 1, 2, "  "},        // below the screen: nothing
      {0, 1, "ZZ", 1, 1, 2, "  "},          // above the screen: nothing
      {4, 81, "ZZ", 4, 79, 2, "  "},        // right of the screen: nothing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.text << " at " << r.line << "," << r.col);
    MemoryTerminal terminal;
    terminal.Display(r.line, r.col, r.text);
    EXPECT_EQ(terminal.TextAt(r.read_line, r.read_col, r.read_length), r.expected);
  }
}

// Cells off the screen read as a default Cell, and TextAt returns only the cells that exist: five
// asked from column 79 give two.
TEST(MemoryTerminalTest, ReadingOutsideTheScreenGivesBlanksAndShortText) {
  MemoryTerminal terminal;
  EXPECT_EQ(terminal.CellAt(0, 1), Cell{});
  EXPECT_EQ(terminal.CellAt(1, 81), Cell{});
  EXPECT_EQ(terminal.TextAt(1, 79, 5), "  ");
}

// Each box-drawing character takes three bytes of UTF-8 but one cell, so the twelve characters
// fill columns 1-12 and column 13 stays blank.
TEST(MemoryTerminalTest, BoxCharactersTakeOneCellEach) {
  MemoryTerminal terminal;
  terminal.Display(1, 1, "╔══╦╬╩╗║╠╣╚╝");
  EXPECT_EQ(terminal.CellAt(1, 1).ch, U'╔');
  EXPECT_EQ(terminal.CellAt(1, 2).ch, U'═');
  EXPECT_EQ(terminal.CellAt(1, 12).ch, U'╝');
  EXPECT_EQ(terminal.CellAt(1, 13).ch, U' ');
  EXPECT_EQ(terminal.TextAt(1, 1, 12), "╔══╦╬╩╗║╠╣╚╝");
  // 80 box characters fill exactly one line.
  std::string line = "╚";
  for (int i = 0; i < 78; ++i) line += "═";
  line += "╝";
  terminal.Display(24, 1, line + "extra");
  EXPECT_EQ(terminal.TextAt(24, 1, 80), line);
  EXPECT_EQ(terminal.CellAt(24, 80).ch, U'╝');
}

// The invalid byte 0xff and the control byte 0x01 each become one U+FFFD cell, and the cut-off
// two-byte start of a three-byte sequence becomes two, one per byte, so D lands in column 8.
TEST(MemoryTerminalTest, BadBytesAndControlCharactersTakeOneVisibleCellEach) {
  MemoryTerminal terminal;
  terminal.Display(2, 1, std::string("A\xff") + "B\x01" + "C" + "\xe2\x95" + "D");
  const char32_t expected[] = {U'A', U'\uFFFD', U'B', U'\uFFFD', U'C', U'\uFFFD', U'\uFFFD',
                               U'D', U' '};
  for (int col = 1; col <= 9; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(terminal.CellAt(2, col).ch, expected[col - 1]);
  }
}

// A new screen is blank in colour 7 on 0; ColourClear repaints every cell and sets the colours
// later writes use, emphasis belongs to each write, and Clear goes back to 7 on 0.
TEST(MemoryTerminalTest, ColourClearSetsColoursForLaterWrites) {
  MemoryTerminal terminal;
  EXPECT_EQ(terminal.CellAt(12, 40), (Cell{U' ', 7, 0, false}));
  terminal.ColourClear(7, 1);
  for (int line : {1, 13, 25}) {
    for (int col : {1, 40, 80}) EXPECT_EQ(terminal.CellAt(line, col), (Cell{U' ', 7, 1, false}));
  }
  terminal.Display(5, 5, "Ab");
  terminal.Display(5, 7, "C", true);
  EXPECT_EQ(terminal.CellAt(5, 5), (Cell{U'A', 7, 1, false}));
  EXPECT_EQ(terminal.CellAt(5, 7), (Cell{U'C', 7, 1, true}));
  terminal.Clear();
  EXPECT_EQ(terminal.CellAt(5, 7), (Cell{U' ', 7, 0, false}));
  terminal.Display(5, 7, "D");
  EXPECT_EQ(terminal.CellAt(5, 7), (Cell{U'D', 7, 0, false}));
}

// The image holds the cells, the current colours and the cursor, so after other colours, text and
// cursor it differs, and after a restore it compares equal again.
TEST(MemoryTerminalTest, SaveAndRestoreGiveBackCellsColoursAndCursor) {
  MemoryTerminal terminal;
  terminal.ColourClear(7, 2);
  terminal.Display(1, 1, "╔═══╗");
  terminal.Display(10, 30, "Saved", true);
  terminal.SetCursor(10, 31);
  const ScreenImage saved = terminal.SaveScreen();
  const std::string dump = terminal.Dump();

  terminal.ColourClear(7, 3);
  terminal.Display(10, 30, "Other");
  terminal.SetCursor(2, 2);
  EXPECT_NE(terminal.SaveScreen(), saved);

  terminal.RestoreScreen(saved);
  EXPECT_EQ(terminal.SaveScreen(), saved);
  EXPECT_EQ(terminal.Dump(), dump);
  EXPECT_EQ(terminal.CellAt(10, 30), (Cell{U'S', 7, 2, true}));
  // Later writes use the restored colours.
  terminal.Display(11, 1, "x");
  EXPECT_EQ(terminal.CellAt(11, 1), (Cell{U'x', 7, 2, false}));
}

// An image whose cell count does not fill the 25 x 80 grid leaves every cell blank, though in the
// image's colours.
TEST(MemoryTerminalTest, RestoringAMalformedImageLeavesABlankScreen) {
  MemoryTerminal terminal;
  terminal.Display(1, 1, "text");
  ScreenImage bad;
  bad.fg = 7;
  bad.bg = 1;
  bad.cells.resize(10);
  terminal.RestoreScreen(bad);
  EXPECT_EQ(terminal.CellAt(1, 1), (Cell{U' ', 7, 1, false}));
  EXPECT_EQ(terminal.CellAt(25, 80), (Cell{U' ', 7, 1, false}));
}

TEST(MemoryTerminalTest, CursorIsKeptOnTheScreen) {
  MemoryTerminal terminal;
  terminal.SetCursor(30, 90);
  EXPECT_EQ(terminal.SaveScreen().cursor_line, 25);
  EXPECT_EQ(terminal.SaveScreen().cursor_col, 80);
  terminal.SetCursor(0, -3);
  EXPECT_EQ(terminal.SaveScreen().cursor_line, 1);
  EXPECT_EQ(terminal.SaveScreen().cursor_col, 1);
}

TEST(MemoryTerminalTest, DumpIsTwentyFiveLinesOfEighty) {
  MemoryTerminal terminal;
  terminal.Display(25, 1, "last");
  std::string expected;
  for (int i = 0; i < 24; ++i) expected += Blanks(80) + "\n";
  expected += "last" + Blanks(76);
  EXPECT_EQ(terminal.Dump(), expected);
}

// The hook is set after scripting, which only queues keys. The twelve script items give eleven
// keys: "\x1b" is Esc, "<<>" is '<', "\n" is Enter, and the read that meets <Resize> skips it and
// returns the Enter after it. That skip runs the hook a twelfth time, hence the lower bound rather
// than an exact count.
TEST(MemoryTerminalTest, ScriptGivesKeysInOrderAndRunsTheIdleHookBeforeEach) {
  MemoryTerminal terminal;
  terminal.Script("a\x1b<F1><F8><Up><BS><Del><<>é\n<Resize><Enter>");
  int hooks = 0;
  terminal.SetIdleHook([&] { ++hooks; });
  const Key expected[] = {
      {KeyCode::kChar, U'a'}, {KeyCode::kEsc},       {KeyCode::kF1},         {KeyCode::kFOther},
      {KeyCode::kUp},         {KeyCode::kBackspace}, {KeyCode::kDelete},     {KeyCode::kChar, U'<'},
      {KeyCode::kChar, U'é'}, {KeyCode::kEnter},     {KeyCode::kEnter},
  };
  for (const Key& key : expected) {
    ASSERT_TRUE(terminal.KeyWaiting());
    EXPECT_EQ(terminal.ReadKey(), key);
  }
  EXPECT_FALSE(terminal.KeyWaiting());
  EXPECT_GE(hooks, 11);
  EXPECT_EQ(terminal.idle_calls(), hooks);
}

// Bursts: "a" is 0, "bc<Enter>" is 1, "d" is 2 and "e" is 0. After 'b' the discard drops 'c' and
// Enter, 2 keys, and stops at 'd'; after 'd' its burst is empty, and 'e' is not typed ahead.
TEST(MemoryTerminalTest, ADiscardDropsTheRestOfTheBurstBeingReadOnly) {
  MemoryTerminal terminal;
  terminal.Script("a");
  terminal.TypeAhead("bc<Enter>");
  terminal.TypeAhead("d");
  terminal.Script("e");
  EXPECT_EQ(terminal.DiscardTypedAhead(), 0) << "nothing read yet";
  EXPECT_EQ(terminal.ReadKey(), (Key{KeyCode::kChar, U'a'}));
  EXPECT_EQ(terminal.DiscardTypedAhead(), 0) << "a key typed when asked for";
  EXPECT_EQ(terminal.ReadKey(), (Key{KeyCode::kChar, U'b'}));
  EXPECT_EQ(terminal.DiscardTypedAhead(), 2);
  EXPECT_EQ(terminal.ReadKey(), (Key{KeyCode::kChar, U'd'}));
  EXPECT_EQ(terminal.DiscardTypedAhead(), 0) << "the end of its burst";
  EXPECT_EQ(terminal.ReadKey(), (Key{KeyCode::kChar, U'e'}));
}

// The first ReadKey takes 'x' and the second finds the script empty; the pattern checks the
// message and then the dumped screen text.
TEST(MemoryTerminalDeathTest, ScriptThatRunsOutEndsTheProcessWith97) {
  MemoryTerminal terminal;
  terminal.Display(3, 3, "Waiting here");
  terminal.Type("x");
  EXPECT_EXIT(
      {
        terminal.ReadKey();
        terminal.ReadKey();
      },
      testing::ExitedWithCode(97), "ran out(.|\n)*Waiting here");
}

TEST(MemoryTerminalDeathTest, UnknownKeyNameEndsTheProcessWith97) {
  MemoryTerminal terminal;
  EXPECT_EXIT(terminal.Script("<F99>"), testing::ExitedWithCode(97), "unknown key name");
}

// The hook's output on stderr shows it ran on the pass that met the hangup, before the exit with
// 9.
TEST(MemoryTerminalDeathTest, HangupRunsTheIdleHookAndEndsWith9) {
  MemoryTerminal terminal;
  terminal.SetIdleHook([] { fputs("committed\n", stderr); });
  terminal.Script("<Hangup>");
  EXPECT_EXIT(terminal.ReadKey(), testing::ExitedWithCode(9), "committed");
}

}  // namespace
}  // namespace platform
