// Tests of field entry on the in-memory terminal: keys in, value and key status out.
#include "platform/field_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_terminal.h"

namespace platform {
namespace {

struct EntryCase {
  const char* what;
  FieldKind kind;
  int length;
  std::string initial;
  std::string keys;  // MemoryTerminal::Script notation
  std::string value;
  KeyStatus status;
  int bells;
};

// Enter's key status: class '0', number 0.
constexpr KeyStatus kEnter{'0', 0};
constexpr FieldKind kText = FieldKind::kText;
constexpr FieldKind kNumber = FieldKind::kNumber;
constexpr FieldKind kDigit = FieldKind::kDigit;

// Cases are traced through FieldEditor. For "a full one-character answer", S replaces the fresh
// value and leaves the cursor at 1, past the field. R then needs 1 + 1 > 1 positions and is
// refused with the bell. Backspace moves to 0 and deletes, so the second R gives "R". For "blanks
// inside a number", 1 goes at 0, Right skips to 2 and 2 goes there, giving "1 2 ". Normalise keeps
// only the digits "12" and fills the other two positions with zeros: "0012".
const EntryCase kEntryCases[] = {
    {"Enter keeps the value, padded", kText, 5, "ABC", "<Enter>", "ABC  ", kEnter, 0},
    {"a longer value is cut to the field", kText, 3, "ABCDE", "<Enter>", "ABC", kEnter, 0},
    {"first printable key replaces the value", kText, 5, "ABCDE", "XY<Enter>", "XY   ", kEnter,
     0},
    {"blank is a printable key", kText, 3, "ABC", " <Enter>", "   ", kEnter, 0},
    {"Right then typing overtypes in place", kText, 5, "ABCDE", "<Right>x<Enter>", "AxCDE",
     kEnter, 0},
    {"End goes past the last non-blank", kText, 5, "AB", "<End>C<Enter>", "ABC  ", kEnter, 0},
    {"End on a blank field stays at the start", kText, 3, "", "<End>Z<Enter>", "Z  ", kEnter, 0},
    {"Home goes back to the first position", kText, 5, "ABCDE", "<End><Home>Z<Enter>", "ZBCDE",
     kEnter, 0},
    {"Left stops at the first position", kText, 3, "ABC", "<Left><Left>Z<Enter>", "ZBC", kEnter,
     0},
    {"Right stops past the last position", kText, 3, "ABC", "<Right><Right><Right><Right><BS>"
     "<Enter>", "AB ", kEnter, 0},
    {"Backspace at the end removes the last character", kText, 5, "ABCDE", "<End><BS><Enter>",
     "ABCD ", kEnter, 0},
    {"Backspace at the first position does nothing", kText, 5, "ABC", "<BS><Enter>", "ABC  ",
     kEnter, 0},
    {"Backspace in the middle closes the gap", kText, 5, "ABCDE", "<Right><Right><BS><Enter>",
     "ACDE ", kEnter, 0},
    {"Backspace after typing", kText, 5, "ABCDE", "XYZ<BS><BS>Q<Enter>", "XQ   ", kEnter, 0},
    {"Delete at the first position", kText, 5, "ABCDE", "<Del><Enter>", "BCDE ", kEnter, 0},
    {"Delete in the middle", kText, 5, "ABCDE", "<Right><Right><Del><Enter>", "ABDE ", kEnter,
     0},
    {"Delete past the end does nothing", kText, 5, "ABCDE", "<End><Del><Enter>", "ABCDE", kEnter,
     0},
    {"a key past the end of a full field is refused with the bell", kText, 3, "",
     "ABCD<Enter>", "ABC", kEnter, 1},
    {"a full one-character answer is changed by Backspace first", kText, 1, "S",
     "SR<BS>R<Enter>", "R", kEnter, 1},
    {"a full field takes keys again where a Delete made room", kText, 3, "ABC",
     "<Del><End>D<Enter>", "BCD", kEnter, 0},
    {"F8 and above do nothing", kText, 5, "", "AB<F8><F12>C<Enter>", "ABC  ", kEnter, 0},
    {"F8 first does not stop the replacement", kText, 3, "ABC", "<F8>X<Enter>", "X  ", kEnter, 0},
    {"Down does nothing", kText, 3, "", "A<Down>B<Enter>", "AB ", kEnter, 0},
    {"accented letters are typed as their ASCII letters", kText, 12, "",
     "M\u00fcller, J\u00f6rg<Enter>", "Muller, Jorg", kEnter, 0},
    {"a letter may stand for two", kText, 7, "", "Stra\u00dfe<Enter>", "Strasse", kEnter, 0},
    {"upper case and the end of the extended letters", kText, 4, "",
     "\u00c9\u0152\u017e<Enter>", "EOEz", kEnter, 0},
    {"typographic quotes and dashes become plain ones", kText, 6, "",
     "\u2019\u201c\u2013\u00a0\u201d<Enter>", "'\"- \" ", kEnter, 0},
    {"a character with no ASCII form is refused with the bell", kText, 4, "",
     "A\u00d7\u4e2d\u0416B<Enter>", "AB  ", kEnter, 3},
    {"control characters are refused with the bell", kText, 3, "", "A\tB<Enter>", "AB ",
     kEnter, 1},
    {"two letters that do not fit are refused whole", kText, 3, "", "AB\u00dfC<Enter>",
     "ABC", kEnter, 1},
    {"a number is right-aligned with leading zeros", kNumber, 4, "", "5<Enter>", "0005", kEnter,
     0},
    {"a number keeps its value on Enter", kNumber, 4, "0012", "<Enter>", "0012", kEnter, 0},
    {"a number takes digits only, with the bell", kNumber, 4, "", "1a2-3<Enter>", "0123", kEnter,
     2},
    {"a number edited in place", kNumber, 4, "1234", "<End><BS><Enter>", "0123", kEnter, 0},
    {"blanks inside a number close up", kNumber, 4, "", "1<Right>2<Enter>", "0012", kEnter, 0},
    {"an emptied number is all zeros", kNumber, 3, "123", "<Del><Del><Del><Enter>", "000",
     kEnter, 0},
    {"a digit past a full number is refused with the bell", kNumber, 4, "", "98765<Enter>",
     "9876", kEnter, 1},
    {"a digit field takes one digit", kDigit, 1, "1", "x7<Enter>", "7", kEnter, 1},
    {"an accented letter is not a digit", kDigit, 1, "1", "\u00b2<Enter>", "1", kEnter, 1},
    {"an empty digit field gives zero", kDigit, 1, " ", "<Enter>", "0", kEnter, 0},
    {"Up ends the entry with the previous-field status", kNumber, 4, "", "5<Up>", "0005",
     KeyStatus{'2', 5}, 0},
    {"Esc ends the entry and keeps what was typed", kText, 5, "AB", "X<Esc>", "X    ",
     KeyStatus{'1', 0}, 0},
};

TEST(FieldEntryTest, KeysGiveValueAndKeyStatus) {
  for (const EntryCase& c : kEntryCases) {
    SCOPED_TRACE(c.what);
    MemoryTerminal terminal;
    // The keys are queued before the entry starts, so AcceptField reads them exactly as
    // typed-ahead keys.
    terminal.Script(c.keys);
    std::string value = c.initial;
    const KeyStatus status =
        AcceptField(terminal, Field{3, 10, c.length, c.kind}, &value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(status.key_class, c.status.key_class);
    EXPECT_EQ(status.key_number, c.status.key_number);
    EXPECT_EQ(terminal.bells(), c.bells);
    // No scripted key may be left over: the entry must end on the last key of each script.
    EXPECT_EQ(terminal.keys_left(), 0u);
    // The field must be redrawn with the normalised value, not the buffer as typed.
    EXPECT_EQ(terminal.TextAt(3, 10, c.length), c.value) << "the field shows its value";
  }
}

TEST(FieldEntryTest, FunctionKeysGiveClassOneWithTheirNumber) {
  const KeyCode keys[] = {KeyCode::kEsc, KeyCode::kF1, KeyCode::kF2, KeyCode::kF3,
                          KeyCode::kF4,  KeyCode::kF5, KeyCode::kF6, KeyCode::kF7};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    MemoryTerminal terminal;
    terminal.Press(keys[n]);
    std::string value = "7";
    // "7" in a two-digit number ends as "07" whichever of Esc or F1-F7 ends it, since Normalise
    // runs for every terminating key.
    const KeyStatus status = AcceptField(terminal, Field{1, 1, 2, FieldKind::kNumber}, &value);
    EXPECT_TRUE(status.function(n));
    EXPECT_EQ(value, "07");
  }
}

TEST(FieldEntryTest, TypedAheadKeysCarryOverToTheNextField) {
  // A "\n" in the script is Enter. Keys after it stay queued and are read by the second entry:
  // "12" gives "012", then "34" and Up give "034" with the previous-field status.
  MemoryTerminal terminal;
  terminal.Script("12\n34<Up>");
  std::string first, second;
  EXPECT_TRUE(AcceptField(terminal, Field{5, 5, 3, FieldKind::kNumber}, &first).enter());
  EXPECT_TRUE(AcceptField(terminal, Field{6, 5, 3, FieldKind::kNumber}, &second).previous_field());
  EXPECT_EQ(first, "012");
  EXPECT_EQ(second, "034");
}

TEST(FieldEntryTest, EntryShowsCurrentValueWithCursorOnFirstPosition) {
  MemoryTerminal terminal;
  terminal.Display(7, 20, "..........");
  std::string shown;
  int cursor_col = 0;
  // The shown.empty() guard keeps only the first call, made while the entry waits for its first
  // key.
  terminal.SetIdleHook([&] {
    if (!shown.empty()) return;
    shown = terminal.TextAt(7, 20, 10);
    cursor_col = terminal.SaveScreen().cursor_col;
  });
  terminal.Script("\n");
  std::string value = "0042";
  // The four-digit field starts at column 21, inside dots at columns 20-29. So the value shows as
  // ".0042....." with the cursor on its first position, column 21.
  AcceptField(terminal, Field{7, 21, 4, FieldKind::kNumber}, &value);
  EXPECT_EQ(shown, ".0042.....");
  EXPECT_EQ(cursor_col, 21);
  // The field is emphasised by default; column 25, just past the field, keeps the dots' plain
  // look.
  EXPECT_TRUE(terminal.CellAt(7, 21).emphasised);
  EXPECT_FALSE(terminal.CellAt(7, 25).emphasised);
}

TEST(FieldEntryTest, CursorFollowsTypingAndStaysInsideAFullField) {
  MemoryTerminal terminal;
  std::vector<int> cursor_cols;
  // One cursor column is recorded per key read. The field spans columns 10-12, and the keys are A,
  // B, Home, C, D, E and Enter. After E the cursor is at position 3, past the field, and shows at
  // min(3, 2), column 12; hence 12 twice.
  terminal.SetIdleHook([&] { cursor_cols.push_back(terminal.SaveScreen().cursor_col); });
  terminal.Script("AB<Home>CDE\n");
  std::string value;
  AcceptField(terminal, Field{2, 10, 3, FieldKind::kText}, &value);
  EXPECT_EQ(cursor_cols, (std::vector<int>{10, 11, 12, 10, 11, 12, 12}));
  // C, D and E overtype "AB " from position 0 after Home.
  EXPECT_EQ(value, "CDE");
}

TEST(FieldEntryTest, PlainFieldIsNotEmphasisedAndUsesTheColourSet) {
  MemoryTerminal terminal;
  // The colour set is white on blue. A field with emphasised off must draw its cells in those
  // colours, not emphasised.
  terminal.ColourClear(7, 1);
  terminal.Script("x\n");
  std::string value;
  Field field{4, 4, 2, FieldKind::kText};
  field.emphasised = false;
  AcceptField(terminal, field, &value);
  EXPECT_EQ(terminal.CellAt(4, 4), (Cell{U'x', 7, 1, false}));
}

}  // namespace
}  // namespace platform
