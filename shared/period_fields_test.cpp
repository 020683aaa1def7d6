// Tests of the play period fields: the date check on both dates, an end date before the begin
// date, and the dates shown in display form around their entries.
#include "shared/period_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/date_check.h"
#include "shared/test_doubles.h"

namespace shared {
namespace {

constexpr PeriodPlace kPlace{11, 26, 49};

// The two period fields walked on a test terminal with |keys|.
class PeriodBed {
 public:
  explicit PeriodBed(const std::string& keys) { terminal_.Script(keys); }
  // |blank_begin|: what a blank begin date takes (none: blanks are refused).
  WalkEnd Walk(const std::string* blank_begin = nullptr) {
    return CriteriaWalk(terminal_, kLegendPreviousQuit,
                        PeriodFields(terminal_, kLegendPreviousQuit, kPlace, 1, &begin_, &end_,
                                     blank_begin));
  }
  TestTerminal& terminal() { return terminal_; }
  std::string begin_ = "        ";
  std::string end_ = "        ";

 private:
  TestTerminal terminal_;
};

std::string Legend() { return std::string(kLegendPreviousQuit) + std::string(57, ' '); }

TEST(PeriodFieldsTest, ValidPeriodsRunAndAreKeptInEntryForm) {
  const struct {
    const char* begin;
    const char* end;
  } cases[] = {{"01012023", "12312023"}, {"06152024", "06152024"}, {"12311999", "01012000"}};
  for (const auto& c : cases) {
    PeriodBed bed(std::string(c.begin) + "<Enter>" + c.end + "<Enter>Y<Enter>");
    ASSERT_EQ(bed.Walk(), WalkEnd::kRun) << c.begin << " " << c.end;
    EXPECT_EQ(bed.begin_, c.begin);
    EXPECT_EQ(bed.end_, c.end);
    EXPECT_EQ(bed.terminal().TextAt(11, 26, 10), EntryToDisplay(c.begin));
    EXPECT_TRUE(bed.terminal().CellAt(11, 49).emphasised);
  }
}

TEST(PeriodFieldsTest, InvalidDateIsEnteredAgainWithTheLegendBack) {
  for (int field = 1; field <= 2; ++field) {
    const std::string keys = field == 1 ? "02302023<Enter><Enter>01012023<Enter>12312023<Enter>"
                                        : "01012023<Enter>13012023<Enter><Enter>12312023<Enter>";
    PeriodBed bed(keys + "Y<Enter>");
    ASSERT_EQ(bed.Walk(), WalkEnd::kRun);
    const auto& waits = bed.terminal().waits();
    // The pause after the bad date, then the same field entered again with the legend.
    const size_t pause = field == 1 ? 9 : 18;
    EXPECT_EQ(waits[pause].TextAt(23, 3, 48), kDateCheckMessage) << field;
    EXPECT_EQ(waits[pause + 1].TextAt(23, 3, 76), Legend()) << field;
    const int col = field == 1 ? 26 : 49;
    EXPECT_EQ(waits[pause + 1].cursor(), std::make_pair(11, col)) << field;
    // The date's 10 columns blanked, the entry showing the 8 characters typed.
    EXPECT_EQ(waits[pause + 1].TextAt(11, col, 10), field == 1 ? "02302023  " : "13012023  ")
        << field;
  }
}

TEST(PeriodFieldsTest, EndDateBeforeBeginDateGoesBackToTheBeginDateWithTheMessageKept) {
  PeriodBed bed("06152024<Enter>06142024<Enter><Enter>06012024<Enter><Enter>Y<Enter>");
  ASSERT_EQ(bed.Walk(), WalkEnd::kRun);
  const auto& waits = bed.terminal().waits();
  // 8 keys of the begin date, Enter, 8 of the end date, Enter: wait 18 is the pause.
  EXPECT_EQ(waits[18].TextAt(23, 3, 76),
            std::string(kEndBeforeBeginDate) + std::string(19, ' ') + "Press [Enter]  ");
  EXPECT_EQ(waits[19].cursor(), std::make_pair(11, 26));
  EXPECT_EQ(waits[19].TextAt(23, 3, 42), kEndBeforeBeginDate);
  EXPECT_EQ(waits[19].TextAt(11, 26, 10), "06152024  ");
  EXPECT_EQ(waits[19].TextAt(11, 49, 10), "06/14/2024");
  // An earlier begin date lets the same end date pass.
  EXPECT_EQ(bed.begin_, "06012024");
  EXPECT_EQ(bed.end_, "06142024");
}

TEST(PeriodFieldsTest, BlankDatesTakeTheWorkingDateAndTheBeginDateWhereAllowed) {
  const std::string working_date = "03142026";
  const struct {
    const char* keys;
    const char* begin;
    const char* end;
  } cases[] = {
      {"<Enter><Enter>", "03142026", "03142026"},
      {"03012026<Enter><Enter>", "03012026", "03012026"},
      {"<Enter>03312026<Enter>", "03142026", "03312026"},
  };
  for (const auto& c : cases) {
    PeriodBed bed(std::string(c.keys) + "Y<Enter>");
    ASSERT_EQ(bed.Walk(&working_date), WalkEnd::kRun) << c.keys;
    EXPECT_EQ(bed.begin_, c.begin) << c.keys;
    EXPECT_EQ(bed.end_, c.end) << c.keys;
    EXPECT_EQ(bed.terminal().TextAt(11, 49, 10), EntryToDisplay(c.end)) << c.keys;
  }
  // Without a working date to take, a blank begin date is an invalid date.
  PeriodBed refused("<Enter><Enter>01012023<Enter>12312023<Enter>Y<Enter>");
  ASSERT_EQ(refused.Walk(), WalkEnd::kRun);
  EXPECT_EQ(refused.terminal().waits()[1].TextAt(23, 3, 48), kDateCheckMessage);
}

TEST(PeriodFieldsTest, FunctionKeysShowTheDateAgainInDisplayForm) {
  // F1 on the end date goes back to the begin date; F2 enters the begin date again.
  PeriodBed bed("01012023<Enter>1231<F1><F2><Enter>12312023<Enter>Y<Enter>");
  ASSERT_EQ(bed.Walk(), WalkEnd::kRun);
  const auto& waits = bed.terminal().waits();
  // After F1: the end date shows what was typed in display form, the begin date is blanked.
  EXPECT_EQ(waits[14].TextAt(11, 49, 10), "12/31/    ");
  EXPECT_EQ(waits[14].cursor(), std::make_pair(11, 26));
  EXPECT_EQ(bed.end_, "12312023");
}

}  // namespace
}  // namespace shared
