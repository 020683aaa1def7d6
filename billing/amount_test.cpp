// Tests of fees read in cents and amounts shown by edit pattern.
#include "billing/amount.h"

#include <gtest/gtest.h>

namespace billing {
namespace {

// The accepted forms include a trailing point ("12.") and leading zeros ("0999.9"); the bad list
// touches each refusal: too large, a third decimal, a comma, a sign, an inner blank, a point
// alone, a second point and letters.
TEST(AmountTest, FeesAreReadInWholeCents) {
  const struct {
    const char* typed;
    long long cents;
  } good[] = {{"12.50", 1250}, {"12.5", 1250}, {"12", 1200},      {"  12.50", 1250},
              {"0.07 ", 7},    {".75", 75},    {"999.99", 99999}, {"0", 0},
              {"", 0},         {"      ", 0},  {"12.", 1200},     {"0999.9", 99990}};
  for (const auto& c : good) {
    long long cents = -1;
    EXPECT_TRUE(ParseAmount(c.typed, &cents)) << c.typed;
    EXPECT_EQ(cents, c.cents) << c.typed;
  }
  for (const char* bad : {"1000", "1000.00", "12.505", "1,50", "-1", "+1", "1 2", ".", "12..5",
                          "1.2.3", "abc", "9999"}) {
    long long cents = -1;
    EXPECT_FALSE(ParseAmount(bad, &cents)) << bad;
  }
}

// The last case has eight whole digits against a seven-digit pattern and is shown whole, commas
// included, running on to the right.
TEST(AmountTest, AmountsAreShownByPatternAndWholeBeyondIt) {
  const struct {
    long long cents;
    const char* pattern;
    const char* shown;
  } cases[] = {
      {1250, "ZZ9", " 12.50"},
      {7, "ZZ9", "  0.07"},
      {99999, "ZZ9", "999.99"},
      {0, "Z,ZZZ,ZZ9", "        0.00"},
      {999999999, "Z,ZZZ,ZZ9", "9,999,999.99"},
      {123456789, "Z,ZZZ,ZZ9", "1,234,567.89"},
      {1000000000, "Z,ZZZ,ZZ9", "10,000,000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(EditAmount(c.cents, c.pattern), c.shown) << c.cents;
  // CsvAmount adds no separators however large the amount, and pads the cents to two digits.
  EXPECT_EQ(CsvAmount(123450), "1234.50");
  EXPECT_EQ(CsvAmount(5), "0.05");
  EXPECT_EQ(CsvAmount(1000000000), "10000000.00");
}

}  // namespace
}  // namespace billing
