// Page heading, round lines, day subtotals and totals of the list of rounds added.
#include "rounds_added/added_pages.h"

#include "shared/date_check.h"
#include "shared/edit_pattern.h"
#include "shared/record_text.h"
#include "shared/report_frame.h"
#include "shared/tee_area_name.h"

namespace rounds_added {
namespace {

using shared::Advance;
using shared::PrintText;

// Names are padded to 18 characters, so a name starting at column 21 ends just before the date
// played at column 40.
constexpr int kNameLength = 18;
constexpr int kTotalsCol = 10;
constexpr int kTotalsValueCol = 28;
constexpr const char* kCountPattern = "ZZZ,ZZ9";

// Every label passed here is 18 characters, so it runs from column 10 through column 27, and the
// count begins right after it at column 28.
PrintText TotalLine(const char* label, long long count) {
  PrintText line;
  line.Put(kTotalsCol, label).Put(kTotalsValueCol, shared::EditCount(count, kCountPattern));
  return line;
}

}  // namespace

// The columns match the two heading lines. Score is edited "ZZ9" at 72 under "Total Score", and
// putts are edited "Z9" at 79 under "Total Putts".
PrintText RoundLine(const AddedRound& added) {
  const shared::RoundRecord& round = added.round;
  PrintText line;
  line.Put(1, shared::StoredToDisplay(round.accounting_date))
      .Put(12, shared::LeadingZerosAsSpaces(round.member_number))
      .Put(17, "-")
      .Put(19, round.member_suffix)
      .Put(21, shared::PadTo(added.member_name, kNameLength))
      .Put(40, shared::StoredToDisplay(round.date_played))
      .Put(51, shared::TeeAreaPrintName(round.tee_area))
      .Put(58, shared::RoundTypePrintName(round.round_type))
      .Put(68, round.round_number)
      .Put(72, shared::Edit(added.score, "ZZ9"))
      .Put(79, shared::Edit(added.putts, "Z9"));
  return line;
}

// A line counter of 99 makes the first PrintRound, PrintDayTotal or PrintTotals print the heading
// before anything else, as long as the thresholds are below 99.
AddedPages::AddedPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
                       const Period& period)
    : printer_(printer), course_(course), period_(period) {
  printer_.set_page_number(0);
  printer_.set_line_counter(99);
}

// PrintRound takes a counter equal to kHeadingLines to mean that the heading has just been printed
// and nothing stands below it.
void AddedPages::PrintPageHeading() {
  printer_.PrintHeadingTop(course_);
  printer_.Print(PrintText().Put(31, "*** ROUNDS ADDED ***").Put(71, "--Period--"),
                 Advance::kAfter1);
  printer_.Print(PrintText().Put(65, "From:").Put(71, shared::EntryToDisplay(period_.begin_date)),
                 Advance::kAfter1);
  printer_.Print(PrintText().Put(67, "To:").Put(71, shared::EntryToDisplay(period_.end_date)),
                 Advance::kAfter1);
  printer_.Print(PrintText()
                     .Put(1, "Accounting")
                     .Put(12, "Member")
                     .Put(40, "Date")
                     .Put(51, "Tee")
                     .Put(58, "Type")
                     .Put(70, "Total")
                     .Put(76, "Total"),
                 Advance::kAfter2);
  printer_.Print(PrintText()
                     .Put(1, "Date")
                     .Put(12, "ID")
                     .Put(21, "Name")
                     .Put(40, "Played")
                     .Put(51, "Area")
                     .Put(58, "Round")
                     .Put(66, "No.")
                     .Put(70, "Score")
                     .Put(76, "Putts"),
                 Advance::kAfter1);
  printer_.Print(std::string(PrintText::kWidth, '-'), Advance::kAfter1);
}

void AddedPages::PrintRound(const AddedRound& added) {
  // The page break is checked before each round line, so a line never prints past the threshold.
  if (printer_.line_counter() > kLineThreshold) PrintPageHeading();
  // A day's first round stands apart from the day before, unless it opens the page.
  const bool apart = !day_open_ && printer_.line_counter() != kHeadingLines;
  printer_.Print(RoundLine(added), apart ? Advance::kAfter2 : Advance::kAfter1);
  day_open_ = true;
}

void AddedPages::PrintDayTotal(const std::string& accounting_date, long long rounds) {
  if (printer_.line_counter() > kLineThreshold) PrintPageHeading();
  // The label carries the day's accounting date, for example "Rounds Added 12/12/2026:", with the
  // count at column 46.
  printer_.Print(PrintText()
                     .Put(21, "Rounds Added " + shared::StoredToDisplay(accounting_date) + ":")
                     .Put(46, shared::EditCount(rounds, kCountPattern)),
                 Advance::kAfter2);
  // Clearing day_open_ marks the next round as the first of a new day.
  day_open_ = false;
}

void AddedPages::PrintTotals(const TypeCounts& counts) {
  // The totals have their own threshold because their five lines take 3+2+1+1+2 = 9 advances
  // together.
  if (printer_.line_counter() > kTotalsThreshold) PrintPageHeading();
  printer_.Print(PrintText().Put(kTotalsCol, "Total Rounds Added:"), Advance::kAfter3);
  printer_.Print(TotalLine("FRONT-9 ROUNDS  = ", counts.front_nine), Advance::kAfter2);
  printer_.Print(TotalLine("BACK-9 ROUNDS   = ", counts.back_nine), Advance::kAfter1);
  printer_.Print(TotalLine("18-HOLE ROUNDS  = ", counts.eighteen_holes), Advance::kAfter1);
  // The count for all rounds is printed as given and is not summed from the three round types
  // here.
  printer_.Print(TotalLine("ALL ROUNDS      = ", counts.all), Advance::kAfter2);
}

}  // namespace rounds_added
