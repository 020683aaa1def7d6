// Page heading, round printing with the page thresholds, criteria footer and criteria page.
#include "detail_report/detail_pages.h"

#include <string>
#include <vector>

#include "detail_report/round_lines.h"
#include "shared/date_check.h"
#include "shared/edit_pattern.h"
#include "shared/record_text.h"
#include "shared/report_frame.h"

namespace detail_report {
namespace {

using shared::Advance;
using shared::PrintText;

// Columns here are 1-based: the criteria labels start at column 10, so nine spaces lead each
// criteria line.
constexpr int kCriteriaCol = 10;
// Each label in kFlagLabels and in the member and date lines is 18 characters, so from column 10
// it ends at 27 and the value follows at 28.
constexpr int kValueCol = 28;

// The order matches the indexes of criteria_.flags: the three tee areas, then the three round
// types.
constexpr const char* kFlagLabels[kIncludeFlags] = {
    "FRONT TEE FLAG  = ", "MIDDLE TEE FLAG = ", "BACK TEE FLAG   = ",
    "FRONT-9 FLAG    = ", "BACK-9 FLAG     = ", "18-HOLE FLAG    = ",
};

// "START MEMBER    = " and the like with the member ID: number ZZZ9, "-", suffix.
PrintText MemberIdLine(const char* label, const std::string& number, const std::string& suffix) {
  // For example, number "0001" and suffix "1" print as "   1" at columns 28-31, "-" at 33 and "1"
  // at 35, giving "=    1 - 1".
  PrintText line;
  line.Put(kCriteriaCol, label)
      .Put(kValueCol, shared::LeadingZerosAsSpaces(number))
      .Put(33, "-")
      .Put(35, suffix);
  return line;
}

}  // namespace

// Only references are kept, so later changes to the criteria, such as its format, show in the next
// page printed.
DetailPages::DetailPages(shared::ReportPrinter& printer, const Criteria& criteria)
    : printer_(printer), criteria_(criteria) {}

void DetailPages::StartMember(const shared::MemberRecord& member) {
  // The member is kept for every page heading printed until the next StartMember.
  member_ = member;
  // 99 is above every threshold (60, 47, 54, 49), so the member's first round or footer always
  // prints a page heading first.
  printer_.set_line_counter(99);
  printer_.set_page_number(0);
}

void DetailPages::PrintPageHeading(const shared::CourseRecord& course) {
  printer_.PrintHeadingTop(course);
  printer_.Print(PrintText()
                     .Put(25, "*** Golf Round Detail Report ***")
                     .Put(71, "--Period--"),
                 Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(1, "Member ID:")
                     .Put(12, shared::LeadingZerosAsSpaces(member_.member_number))
                     .Put(17, "-")
                     .Put(19, member_.member_suffix)
                     .Put(65, "From:")
                     .Put(71, shared::EntryToDisplay(criteria_.begin_date)),
                 Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(1, "Member Name:")
                     .Put(14, shared::PadTo(member_.member_name, 30))
                     .Put(67, "To:")
                     .Put(71, shared::EntryToDisplay(criteria_.end_date)),
                 Advance::kAfter1);
  printer_.Print(ColumnHeading1(criteria_.expanded()), Advance::kAfter2);
  printer_.Print(ColumnHeading2(criteria_.expanded()), Advance::kAfter1);
  printer_.Print(std::string(PrintText::kWidth, '-'), Advance::kAfter1);
}

void DetailPages::PrintRound(const shared::RoundRecord& round, const shared::CourseRecord& course) {
  if (!criteria_.expanded()) {
    if (printer_.line_counter() > kStandardThreshold) PrintPageHeading(course);
    printer_.Print(StandardRoundLine(round, course), Advance::kAfter1);
    return;
  }
  // Eighteen-hole rounds take twice the lines of nine-hole ones, so they need more room left on
  // the page.
  const int threshold =
      IsEighteenHoleRound(round) ? kExpandedEighteenThreshold : kExpandedNineThreshold;
  if (printer_.line_counter() > threshold) PrintPageHeading(course);
  const std::vector<PrintText> lines = ExpandedRoundLines(round, course);
  for (size_t i = 0; i < lines.size(); ++i) {
    printer_.Print(lines[i], i % 6 == 0 ? Advance::kAfter2 : Advance::kAfter1);
  }
}

// The format line goes after a blank line and always names one of the two formats, whatever the
// flags hold.
void DetailPages::PrintFlagLines(Advance first_advance) {
  for (int flag = 0; flag < kIncludeFlags; ++flag) {
    printer_.Print(PrintText()
                       .Put(kCriteriaCol, kFlagLabels[flag])
                       .Put(kValueCol, criteria_.flags[static_cast<size_t>(flag)]),
                   flag == 0 ? first_advance : Advance::kAfter1);
  }
  printer_.Print(PrintText().Put(kCriteriaCol, criteria_.expanded() ? "EXPANDED FORMAT"
                                                                      : "STANDARD FORMAT"),
                 Advance::kAfter2);
}

void DetailPages::PrintFooter(const shared::CourseRecord& course) {
  if (printer_.line_counter() > kFooterThreshold) PrintPageHeading(course);
  // The counter is saved after any page heading, so a heading printed here still counts.
  const int line_counter = printer_.line_counter();
  printer_.Print(PrintText().Put(kCriteriaCol, "Report Criteria:"), Advance::kAfter3);
  PrintFlagLines(Advance::kAfter2);
  printer_.set_line_counter(line_counter);
}

void DetailPages::PrintCriteriaPage(long long total) {
  printer_.Print("", Advance::kAfterPage);
  printer_.Print(PrintText().Put(kCriteriaCol, "Detail Report Criteria:"), Advance::kAfter3);
  printer_.Print(MemberIdLine("START MEMBER    = ", criteria_.start_number, criteria_.start_suffix),
                 Advance::kAfter2);
  printer_.Print(MemberIdLine("STOP MEMBER     = ", criteria_.stop_number, criteria_.stop_suffix),
                 Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(kCriteriaCol, "BEGIN DATE      = ")
                     .Put(kValueCol, shared::EntryToDisplay(criteria_.begin_date)),
                 Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(kCriteriaCol, "END DATE        = ")
                     .Put(kValueCol, shared::EntryToDisplay(criteria_.end_date)),
                 Advance::kAfter1);
  PrintFlagLines(Advance::kAfter2);
  // EditCount with "ZZZ,ZZ9" gives 1234 as "  1,234" at column 24.
  printer_.Print(PrintText()
                     .Put(kCriteriaCol, "TOTAL ROUNDS: ")
                     .Put(24, shared::EditCount(total, "ZZZ,ZZ9")),
                 Advance::kAfter2);
}

}  // namespace detail_report
