// Tests of the curses terminal's translations: keys, colours, cell looks, box characters.
#include "platform/curses_map.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CursesMapTest, KeysTranslateToTheKeyVocabulary) {
  struct Row {
    // True when code is a curses key code (KEY_F(1), KEY_UP, ...), false when it is a character
    // code; the flag is passed on as TranslateCursesKey's first argument, so the same number can
    // mean different keys in the two kinds of row.
    bool function_key;
    unsigned code;
    Key key;
  } const rows[] = {
      {false, '\r', {KeyCode::kEnter}},      {false, '\n', {KeyCode::kEnter}},
      {true, KEY_ENTER, {KeyCode::kEnter}},  {false, 27, {KeyCode::kEsc}},
      {true, KEY_F(1), {KeyCode::kF1}},      {true, KEY_F(4), {KeyCode::kF4}},
      {true, KEY_F(7), {KeyCode::kF7}},      {true, KEY_F(8), {KeyCode::kFOther}},
      {true, KEY_F(12), {KeyCode::kFOther}}, {true, KEY_F(13), {KeyCode::kFOther}},  // Shift-F1
      {true, KEY_F(25), {KeyCode::kFOther}},  // Ctrl-F1
      {true, KEY_F(63), {KeyCode::kFOther}}, {true, KEY_UP, {KeyCode::kUp}},
      {true, KEY_DOWN, {KeyCode::kDown}},    {true, KEY_LEFT, {KeyCode::kLeft}},
      {true, KEY_RIGHT, {KeyCode::kRight}},  {true, KEY_HOME, {KeyCode::kHome}},
      {true, KEY_FIND, {KeyCode::kHome}},    {true, KEY_END, {KeyCode::kEnd}},
      {true, KEY_SELECT, {KeyCode::kEnd}},   {true, KEY_BACKSPACE, {KeyCode::kBackspace}},
      {false, 127, {KeyCode::kBackspace}},   {false, 8, {KeyCode::kBackspace}},
      {true, KEY_DC, {KeyCode::kDelete}},    {true, KEY_RESIZE, {KeyCode::kResize}},
      {true, KEY_SR, {KeyCode::kOther}},  // Shift-Up is not the previous-field key
      {true, KEY_IC, {KeyCode::kOther}},     {true, KEY_NPAGE, {KeyCode::kOther}},
      {false, '\t', {KeyCode::kOther}},      {false, 3, {KeyCode::kOther}},  // Ctrl-C
      {false, 0x9B, {KeyCode::kOther}},      {false, 'a', {KeyCode::kChar, U'a'}},
      {false, ' ', {KeyCode::kChar, U' '}},  {false, '~', {KeyCode::kChar, U'~'}},
      {false, 0xE9, {KeyCode::kChar, U'é'}},
  };
  for (const Row& row : rows) {
    // All rows share one EXPECT_EQ, so the trace names the failing row by its kind and code.
    SCOPED_TRACE(testing::Message() << (row.function_key ? "key " : "char ") << row.code);
    // Only the function keys F1-F7 get their own codes. From F8 up, including the Shift and Ctrl
    // variants that curses reports as F13 and F25, each one is kFOther. Carriage return, newline
    // and KEY_ENTER all give Enter, and KEY_FIND and KEY_SELECT give Home and End.
    EXPECT_EQ(TranslateCursesKey(row.function_key, row.code), row.key);
  }
}

TEST(CursesMapTest, PaletteNumbersBecomeCursesColours) {
  // Indexed by palette number, so the table fixes the palette's order against curses': palette 1
  // is COLOR_BLUE and palette 4 is COLOR_RED, not the other way round.
  const short expected[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(CursesColour(pc), expected[pc]) << pc;
}

// LookOf passes colours and emphasis through unchanged, except for an emphasised cell whose
// foreground equals its background. That cell gets a different foreground so it stays readable: 7
// on 7 emphasised becomes 1 on 7 bold, and 1 on 1 becomes 7 on 1. Plain 7 on 7 is left as chosen.
TEST(CursesMapTest, EmphasisIsBoldAndStaysReadableOnEqualColours) {
  struct Row {
    Cell cell;
    CellLook look;
  } const rows[] = {
      {{U'x', 7, 0, false}, {7, 0, false}},
      {{U'x', 7, 0, true}, {7, 0, true}},
      {{U'x', 7, 1, true}, {7, 1, true}},
      {{U'x', 7, 3, true}, {7, 3, true}},
      {{U'x', 7, 7, false}, {7, 7, false}},  // colour set 5 plain: as chosen
      {{U'x', 7, 7, true}, {1, 7, true}},    // colour set 5 emphasised: bold blue
      {{U'x', 1, 1, true}, {7, 1, true}},
  };
  for (const Row& row : rows) {
    // fg, bg and the emphasis flag are streamed with no separator, e.g. "771" for white on white
    // emphasised.
    SCOPED_TRACE(testing::Message() << row.cell.fg << row.cell.bg << row.cell.emphasised);
    EXPECT_EQ(LookOf(row.cell), row.look);
  }
}

TEST(CursesMapTest, DoubleLineBoxCharactersHaveLineDrawingLetters) {
  // The two strings are parallel. The box character at index i maps to the letter at i, which
  // DrawCell hands to NCURSES_ACS outside a UTF-8 locale; for example ╔ gives 'l' and ╬ gives 'n'.
  const std::u32string boxes = U"╔═╗║╠╣╚╝╦╬╩";
  const std::string letters = "lqkxtumjwnv";
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(LineDrawingLetter(boxes[i]), letters[i]);
  // A character with no line-drawing letter gives 0, and DrawCell then shows '?'. That includes
  // single-line box characters such as ┌.
  EXPECT_EQ(LineDrawingLetter(U'A'), 0);
  EXPECT_EQ(LineDrawingLetter(U'┌'), 0);
}

}  // namespace
}  // namespace platform
