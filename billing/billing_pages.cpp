// Page heading, member headings, round lines, member totals, summary lines and the club total
// of the billing.
#include "billing/billing_pages.h"

#include <string>

#include "billing/amount.h"
#include "shared/date_check.h"
#include "shared/edit_pattern.h"
#include "shared/record_text.h"
#include "shared/report_frame.h"
#include "shared/tee_area_name.h"

namespace billing {
namespace {

using shared::Advance;
using shared::PrintText;

// Member and club amounts sit at kAmountCol: the nine positions of this pattern plus the three of
// the decimals run from column 69 to 80, the last column of the 80-character line.
constexpr const char* kAmountPattern = "Z,ZZZ,ZZ9";  // with ".99": up to 9,999,999.99
// Round fees are printed at column 75, so these three positions and the decimals also end at
// column 80, under the "Fee" heading.
constexpr const char* kFeePattern = "ZZ9";           // with ".99": ZZ9.99
constexpr int kAmountCol = 69;
// Every club total label is 18 characters wide from column 10, so a value at column 28 follows its
// "= " directly; a count of 3 in ZZZ,ZZ9 shows as six spaces and then 3.
constexpr int kTotalsCol = 10;
constexpr int kTotalsValueCol = 28;

// The member ID (ZZZ9 at 1-4, "-" at 6, suffix at 8), account number (11-18) and name
// (20-49), as both formats start their member lines.
PrintText MemberColumns(const shared::MemberRecord& member) {
  PrintText line;
  // Leading zeros become spaces, so member number 0001 with suffix 1 prints as "   1 - 1".
  line.Put(1, shared::LeadingZerosAsSpaces(member.member_number))
      .Put(6, "-")
      .Put(8, member.member_suffix)
      .Put(11, shared::PadTo(member.account_number, 8))
      .Put(20, shared::PadTo(member.member_name, 30));
  return line;
}

PrintText TotalLine(const char* label, const std::string& value) {
  PrintText line;
  line.Put(kTotalsCol, label).Put(kTotalsValueCol, value);
  return line;
}

std::string Count(long long count, const char* pattern = "ZZZ,ZZ9") {
  return shared::EditCount(count, pattern);
}

}  // namespace

// A counter of 99 lies above every threshold in billing_pages.h, so the first NewPageAbove call of
// either format prints a page heading before any other line.
BillingPages::BillingPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
                           const Criteria& criteria, BillingFormat format)
    : printer_(printer), course_(course), criteria_(criteria), format_(format) {
  printer_.set_page_number(0);
  printer_.set_line_counter(99);
}

void BillingPages::PrintPageHeading() {
  printer_.PrintHeadingTop(course_);
  const bool report = format_ == BillingFormat::kReport;
  // Both titles end in column 51: the summary title is one character longer and starts one column
  // earlier.
  printer_.Print(
      PrintText()
          .Put(report ? 30 : 29, report ? "*** BILLING REPORT ***" : "*** BILLING SUMMARY ***")
          .Put(71, "--Period--"),
      Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(1, "9-Hole Fee:")
                     .Put(14, EditAmount(criteria_.fee_9, kFeePattern))
                     .Put(65, "From:")
                     .Put(71, shared::EntryToDisplay(criteria_.begin_date)),
                 Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(1, "18-Hole Fee:")
                     .Put(14, EditAmount(criteria_.fee_18, kFeePattern))
                     .Put(67, "To:")
                     .Put(71, shared::EntryToDisplay(criteria_.end_date)),
                 Advance::kAfter1);
  PrintText columns_1;
  PrintText columns_2;
  columns_1.Put(1, "Member ID").Put(11, "Acct NBR").Put(20, "Member Name");
  if (report) {
    columns_1.Put(51, "Status");
    columns_2.Put(11, "Acctg Date")
        .Put(23, "Date Played")
        .Put(35, "Tee Area")
        .Put(44, "Round Type")
        .Put(78, "Fee");
  } else {
    columns_1.Put(51, "9-Hole").Put(58, "18-Hole").Put(75, "Amount");
    columns_2.Put(51, "Rounds").Put(59, "Rounds");
  }
  printer_.Print(columns_1, Advance::kAfter2);
  printer_.Print(columns_2, Advance::kAfter1);
  printer_.Print(std::string(PrintText::kWidth, '-'), Advance::kAfter1);
}

void BillingPages::PrintMemberHeading(Advance advance) {
  PrintText line = MemberColumns(member_.member);
  // A member not on file gets no status, so its line shows only the ID and the kNotOnFile name.
  if (member_.on_file) line.Put(51, member_.member.active() ? "ACTIVE" : "INACTIVE **");
  printer_.Print(line, advance);
}

void BillingPages::NewPageAbove(int threshold) {
  if (printer_.line_counter() <= threshold) return;
  PrintPageHeading();
  // A member's rounds carried on to a new page stand under its heading again.
  if (in_member_) PrintMemberHeading(Advance::kAfter1);
}

void BillingPages::StartMember(const MemberBill& billed) {
  member_ = billed;
  if (format_ == BillingFormat::kSummary) return;
  // Cleared first, so a page break here prints only the page heading, and the member heading below
  // then appears once.
  in_member_ = false;
  NewPageAbove(kMemberThreshold);
  PrintMemberHeading(printer_.line_counter() == kHeadingLines ? Advance::kAfter1
                                                              : Advance::kAfter2);
  // From here on, a page break during the member's rounds repeats its heading; member_ keeps the
  // record as it stood at the start, which is all the heading uses.
  in_member_ = true;
}

void BillingPages::PrintRound(const shared::RoundRecord& round, long long fee) {
  if (format_ == BillingFormat::kSummary) return;
  NewPageAbove(kLineThreshold);
  printer_.Print(PrintText()
                     .Put(11, shared::StoredToDisplay(round.accounting_date))
                     .Put(23, shared::StoredToDisplay(round.date_played))
                     .Put(35, shared::TeeAreaPrintName(round.tee_area))
                     .Put(44, shared::RoundTypePrintName(round.round_type))
                     .Put(75, EditAmount(fee, kFeePattern)),
                 Advance::kAfter1);
}

// Takes the finished bill from |billed|, not from member_, whose copy was made before any round
// was added.
void BillingPages::EndMember(const MemberBill& billed) {
  const Bill& bill = billed.bill;
  if (format_ == BillingFormat::kSummary) {
    NewPageAbove(kLineThreshold);
    // The summary merges front-nine and back-nine rounds into one nine-hole count; in_member_
    // stays false in this format, so no member heading repeats.
    printer_.Print(MemberColumns(billed.member)
                       .Put(51, Count(bill.nine_hole(), "ZZ,ZZ9"))
                       .Put(59, Count(bill.eighteen_holes, "ZZ,ZZ9"))
                       .Put(kAmountCol, EditAmount(bill.amount, kAmountPattern)),
                   Advance::kAfter1);
    return;
  }
  NewPageAbove(kLineThreshold);
  // Each count has four positions right after its label: a front-nine count of 2 fills columns
  // 31-34 as "   2".
  printer_.Print(PrintText()
                     .Put(11, "Total")
                     .Put(23, "FRONT-9")
                     .Put(31, Count(bill.front_nine, "ZZZ9"))
                     .Put(37, "BACK-9")
                     .Put(44, Count(bill.back_nine, "ZZZ9"))
                     .Put(50, "18-HOLE")
                     .Put(58, Count(bill.eighteen_holes, "ZZZ9"))
                     .Put(kAmountCol, EditAmount(bill.amount, kAmountPattern)),
                 Advance::kAfter1);
  // Cleared so that a page break before the next member does not repeat this member's heading.
  in_member_ = false;
}

void BillingPages::PrintClubTotal(const Bill& club, long long members_billed) {
  const std::string amount = EditAmount(club.amount, kAmountPattern);
  if (format_ == BillingFormat::kSummary) {
    NewPageAbove(kSummaryTotalThreshold);
    printer_.Print(PrintText().Put(51, std::string(30, '-')), Advance::kAfter1);
    printer_.Print(PrintText()
                       .Put(20, "CLUB TOTAL")
                       .Put(31, Count(members_billed))
                       .Put(39, "MEMBERS")
                       .Put(51, Count(club.nine_hole(), "ZZ,ZZ9"))
                       .Put(59, Count(club.eighteen_holes, "ZZ,ZZ9"))
                       .Put(kAmountCol, amount),
                   Advance::kAfter1);
    return;
  }
  // The report's total takes ten lines. At counter 51 the title goes on 54 after two empty lines,
  // members billed on 56, the round counts on 57-59 and the amount on 61.
  NewPageAbove(kReportTotalThreshold);
  printer_.Print(PrintText().Put(kTotalsCol, "Club Total:"), Advance::kAfter3);
  printer_.Print(TotalLine("MEMBERS BILLED  = ", Count(members_billed)), Advance::kAfter2);
  printer_.Print(TotalLine("FRONT-9 ROUNDS  = ", Count(club.front_nine)), Advance::kAfter1);
  printer_.Print(TotalLine("BACK-9 ROUNDS   = ", Count(club.back_nine)), Advance::kAfter1);
  printer_.Print(TotalLine("18-HOLE ROUNDS  = ", Count(club.eighteen_holes)), Advance::kAfter1);
  printer_.Print(TotalLine("AMOUNT          = ", amount), Advance::kAfter2);
}

}  // namespace billing
