// Tests of the numeric edit patterns and leading-zero suppression.
#include "shared/edit_pattern.h"

#include <gtest/gtest.h>

namespace shared {
namespace {

// The cases cover commas blanked before the first significant digit, a "9" that forces zeros,
// digits that overflow the pattern and drop from the left, and a negative value shown by its
// magnitude.
TEST(EditPatternTest, EditsNumbers) {
  struct Case {
    long long value;
    const char* pattern;
    const char* edited;
  };
  // For example 1000 with "ZZ,ZZ9": the digits are "01000". The first Z sees a 0 and gives a
  // blank, the 1 is shown, and from then on the comma and the zeros show: " 1,000".
  static const Case kCases[] = {
      {1234, "ZZ,ZZ9", " 1,234"},
      {1000, "ZZ,ZZ9", " 1,000"},
      {7, "ZZ,ZZ9", "     7"},
      {0, "ZZ,ZZ9", "     0"},
      {999, "ZZ,ZZ9", "   999"},
      {12345, "ZZ,ZZ9", "12,345"},
      {123456, "ZZ,ZZ9", "23,456"},  // digits beyond the pattern drop from the left
      {1234567, "Z,ZZZ,ZZ9", "1,234,567"},
      {1000, "Z,ZZZ,ZZ9", "    1,000"},
      {0, "ZZZ,ZZ9", "      0"},
      {5, "Z9", " 5"},
      {0, "Z9", " 0"},
      {42, "Z9", "42"},
      {81, "ZZ9", " 81"},
      {7, "999", "007"},
      {-12, "ZZ9", " 12"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Edit(c.value, c.pattern), c.edited) << c.value << " with " << c.pattern;
  }
}

TEST(EditPatternTest, LeadingZerosAsSpaces) {
  struct Case {
    const char* digits;
    const char* shown;
  };
  // "0 12" stops at the space, so only the first zero is blanked. "0000" keeps its last zero. An
  // empty text stays empty.
  static const Case kCases[] = {
      {"0012", "  12"}, {"0000", "   0"}, {"1230", "1230"}, {"0001", "   1"},
      {"05", " 5"},     {"", ""},         {"0 12", "  12"}, {"00a1", "  a1"},
  };
  for (const Case& c : kCases) EXPECT_EQ(LeadingZerosAsSpaces(c.digits), c.shown) << c.digits;
}

}  // namespace
}  // namespace shared
