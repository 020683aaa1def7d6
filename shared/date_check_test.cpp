// Tests of the date rule, the date form conversions and the date check screen step.
#include "shared/date_check.h"

#include <gtest/gtest.h>

#include "platform/memory_terminal.h"

namespace shared {
namespace {

// The table covers the year range edges, leap and non-leap Februaries, the four 30-day months,
// month and day out of range, wrong lengths and non-digit characters.
TEST(DateCheckTest, ValidityRule) {
  struct Case {
    const char* entry;  // MMDDYYYY
    bool valid;
  };
  // Some rows fail before the calendar rules: "-1012024" and "0a012024" fail the digit scan, and
  // "02291900" fails the year range.
  static const Case kCases[] = {
      {"02292000", true},                         // 2000 is a leap year
      {"02291980", true},   {"02291900", false},  // out of the year range
      {"02292001", false},  {"02282001", true},  {"12312079", true},  {"01011980", true},
      {"12311979", false},  {"01012080", false}, {"04312024", false}, {"06312024", false},
      {"09312024", false},  {"11312024", false}, {"01312024", true},  {"04302024", true},
      {"00152024", false},  {"13152024", false}, {"01002024", false}, {"01322024", false},
      {"0101 024", false},  {"01/01/24", false}, {"        ", false}, {"0101202", false},
      {"010120245", false}, {"", false},         {"-1012024", false}, {"0a012024", false},
  };
  for (const Case& c : kCases) {
    // The streamed entry names the failing row, because the loop runs every case in one test.
    EXPECT_EQ(IsValidDate(c.entry), c.valid) << "date \"" << c.entry << "\"";
  }
}

TEST(DateCheckTest, ConvertsBetweenForms) {
  EXPECT_EQ(EntryToDisplay("07041999"), "07/04/1999");
  EXPECT_EQ(EntryToStored("07041999"), "19990704");
  EXPECT_EQ(StoredToEntry("19990704"), "07041999");
  // StoredToDisplay goes through StoredToEntry: "20230210" becomes "02102023", then "02/10/2023".
  EXPECT_EQ(StoredToDisplay("20230210"), "02/10/2023");
  // A blank entry converts to blanks in place; nothing is checked.
  EXPECT_EQ(EntryToDisplay(""), "  /  /    ");
}

TEST(DateCheckTest, CenturyWindowOfTheSystemDate) {
  struct Case {
    const char* system;
    const char* entry;
  };
  // The cases sit on both sides of the window: "79" maps to 2079 and "80" maps to 1980. "000229"
  // shows that 00 lands in 2000.
  static const Case kCases[] = {
      {"790101", "01012079"}, {"800101", "01011980"}, {"991231", "12311999"},
      {"000229", "02292000"}, {"240615", "06152024"},
  };
  for (const Case& c : kCases) EXPECT_EQ(SystemToEntry(c.system), c.entry) << c.system;
}

TEST(DateCheckTest, ValidDateShowsNothingAndReadsNoKey) {
  platform::MemoryTerminal terminal;
  // One key is queued. keys_left still being 1 afterwards proves that a valid date reads no key.
  terminal.Type("x");
  EXPECT_EQ(DateCheck(terminal, "01011980"), kDateValid);
  EXPECT_EQ(terminal.keys_left(), 1u);
  // Row 23 is blank from column 3 for 76 columns, so no message was shown.
  EXPECT_EQ(terminal.TextAt(23, 3, 76), std::string(76, ' '));
}

TEST(DateCheckTest, InvalidDateShowsTheMessageAndPauses) {
  platform::MemoryTerminal terminal;
  // The queued Enter is what the pause consumes. That is why keys_left drops to 0.
  terminal.Press(platform::KeyCode::kEnter);
  EXPECT_EQ(DateCheck(terminal, "02292001"), kDateInvalid);
  EXPECT_EQ(terminal.keys_left(), 0u);
  EXPECT_EQ(terminal.TextAt(23, 3, 48), "Enter a valid date from 01/01/1980 to 12/31/2079");
  // The pause prompt sits at column 64, after the message that starts at column 3.
  EXPECT_EQ(terminal.TextAt(23, 64, 13), "Press [Enter]");
}

}  // namespace
}  // namespace shared
