// The VORNGS11 criteria screen and the checks of its fee fields.
#include "billing/criteria_screen.h"

#include "billing/amount.h"
#include "platform/field_entry.h"
#include "shared/date_check.h"
#include "shared/period_fields.h"
#include "shared/report_walk.h"
#include "shared/screen_frame.h"
#include "shared/screen_texts.h"

namespace billing {
namespace {

constexpr shared::MemberRangePlace kRange{11, 28, 35, 52, 59};
constexpr shared::PeriodPlace kPeriod{14, 26, 49};
constexpr int kFeeLine = 17;
constexpr int kFee9Col = 28;
constexpr int kFee18Col = 52;
constexpr int kFeeLength = 6;

constexpr shared::ScreenText kTexts[] = {
    {10, 10, "MEMBER RANGE:"},
    {11, 15, "START MEMBER"},
    {11, 33, "-"},
    {11, 40, "STOP MEMBER"},
    {11, 57, "-"},
    {13, 10, "ACCOUNTING PERIOD:"},
    {14, 15, "BEGIN DATE"},
    {14, 40, "END DATE"},
    {16, 10, "FEES:"},
    {17, 15, "9-HOLE FEE"},
    {17, 40, "18-HOLE FEE"},
    {20, 20, "[Please Enter Selection Criteria At Cursor]"},
};

}  // namespace

// The fee texts are formatted once here from the criteria cents, so zero shows as "  0.00" until a
// fee is entered.
CriteriaScreen::CriteriaScreen(shared::Program& program, Criteria& criteria, BillingFormat format)
    : program_(program),
      terminal_(program.terminal()),
      criteria_(criteria),
      format_(format),
      fee_9_text_(EditAmount(criteria.fee_9, "ZZ9")),
      fee_18_text_(EditAmount(criteria.fee_18, "ZZ9")) {}

// The pointers go into criteria_, so the range fields write straight into the criteria.
shared::MemberRangeValues CriteriaScreen::Range() {
  return {&criteria_.start_number, &criteria_.start_suffix, &criteria_.stop_number,
          &criteria_.stop_suffix};
}

void CriteriaScreen::Paint(const shared::CourseRecord& course) {
  shared::PaintScreenFrame(program_, shared::kBannerMembersAndReports, course);
  // The report title is one character shorter, so it starts one column to the right of the summary
  // title.
  if (format_ == BillingFormat::kReport) {
    terminal_.Display(8, 30, "*** BILLING REPORT ***");
  } else {
    terminal_.Display(8, 29, "*** BILLING SUMMARY ***");
  }
  shared::DisplayTexts(terminal_, kTexts);
  shared::ShowMemberRange(terminal_, kRange, Range());
  terminal_.Display(kPeriod.line, kPeriod.begin_col, shared::EntryToDisplay(criteria_.begin_date),
                    true);
  terminal_.Display(kPeriod.line, kPeriod.end_col, shared::EntryToDisplay(criteria_.end_date),
                    true);
  terminal_.Display(kFeeLine, kFee9Col, fee_9_text_, true);
  terminal_.Display(kFeeLine, kFee18Col, fee_18_text_, true);
}

// The check returns |number| to enter the same field again, or number + 1 to move on; the closures
// keep this and both pointers, so the screen and the criteria must outlive the returned field.
shared::CriteriaField CriteriaScreen::FeeField(int number, int col, long long* cents,
                                               std::string* text) {
  shared::CriteriaField field;
  field.enter = [this, col, text] {
    return platform::AcceptField(
        terminal_, platform::Field{kFeeLine, col, kFeeLength, platform::FieldKind::kText, true},
        text);
  };
  field.check = [this, number, cents, text] {
    if (!ParseAmount(*text, cents)) {
      // What was typed stays in the field to be mended.
      shared::MessageAndPause(terminal_, kAmountRange);
      shared::ShowMessage(terminal_, shared::kLegendPreviousQuit);
      return number;
    }
    *text = EditAmount(*cents, "ZZ9");
    return number + 1;
  };
  field.show = [this, col, text] { terminal_.Display(kFeeLine, col, *text, true); };
  return field;
}

std::vector<shared::CriteriaField> CriteriaScreen::Fields() {
  std::vector<shared::CriteriaField> fields =
      shared::RangeAndPeriodFields(terminal_, shared::kLegendPreviousQuit, kRange, Range(), kPeriod,
                                   &criteria_.begin_date, &criteria_.end_date);
  // The fees are numbered 7 and 8 and follow the six range and period fields of the header's
  // order.
  fields.push_back(FeeField(7, kFee9Col, &criteria_.fee_9, &fee_9_text_));
  fields.push_back(FeeField(8, kFee18Col, &criteria_.fee_18, &fee_18_text_));
  return fields;
}

void CriteriaScreen::ShowProcessing() {
  // 50 blanks from column 20 cover the whole hint, so no part of it is left around
  // "Processing...".
  terminal_.Display(20, 20, std::string(50, ' '));
  terminal_.Display(20, 22, "Processing...");
}

}  // namespace billing
