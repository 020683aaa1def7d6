// Tests of the choice between the read in date order and the whole-file read: the share of
// the days from the first to the last date played that a period covers.
#include "analysis/round_path.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(RoundPathTest, WholeFileForAPeriodCoveringTheSpanOrAtLeastOneSixteenthOfIt) {
  const struct {
    const char* what;
    const char* first;
    const char* last;
    const char* begin;
    const char* end;
    bool whole_file;
  } cases[] = {
      // 2023: 365 days. 1/16 of them is 22.8 days: 23 days are enough, 22 are not.
      {"period covers the span exactly", "20230101", "20231231", "20230101", "20231231", true},
      {"period beyond both ends", "20230101", "20231231", "19800101", "20791231", true},
      {"one day inside a year", "20230101", "20231231", "20230601", "20230601", false},
      {"23 days inside", "20230101", "20231231", "20230601", "20230623", true},
      {"22 days inside", "20230101", "20231231", "20230601", "20230622", false},
      {"23 days counted from the first date", "20230101", "20231231", "19800101", "20230123",
       true},
      {"22 days counted from the first date", "20230101", "20231231", "19800101", "20230122",
       false},
      {"22 days up to the last date", "20230101", "20231231", "20231210", "20791231", false},
      {"23 days up to the last date", "20230101", "20231231", "20231209", "20791231", true},
      // Day numbers, not digits: 20231231 to 20240101 is two days, not 8871.
      {"one of two days across a year end", "20231231", "20240101", "20240101", "20240101", true},
      // 01/01 to 04/06/2024 is 97 days with February 29, and 6 * 16 = 96.
      {"6 days of a span with a leap day", "20240101", "20240406", "20240110", "20240115", false},
      {"begin after the last date", "20230101", "20231231", "20240101", "20241231", false},
      {"end before the first date", "20230101", "20231231", "20220101", "20221231", false},
      {"first == last inside the period", "20230601", "20230601", "20230601", "20230601", true},
      {"first == last before the period", "20230601", "20230601", "20230602", "20230630", false},
      {"first == last after the period", "20230601", "20230601", "20230501", "20230531", false},
      // A date played that is no calendar date: the share cannot be told.
      {"first date not a date", "00000000", "20231231", "20230601", "20230601", true},
      {"last date not a date", "20230101", "2023123 ", "20230601", "20230601", true},
      {"last date February 30", "20230101", "20230230", "20230201", "20230201", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadWholeFile(c.first, c.last, c.begin, c.end), c.whole_file) << c.what;
  }
}

}  // namespace
}  // namespace analysis
