// The printed pages of the list of rounds added: the page heading with the period, one line
// per round, the subtotal after each accounting date and the totals by round type.
#pragma once

#include <string>

#include "rounds_added/added_run.h"
#include "shared/course_file.h"
#include "shared/report_printer.h"

namespace rounds_added {

// Line counter thresholds: above them the next round or day subtotal (printed after up to
// 2 lines) or the totals (9 lines) start a new page; no line lies below line 61.
inline constexpr int kLineThreshold = 59;
inline constexpr int kTotalsThreshold = 52;
// The line counter after the page heading.
inline constexpr int kHeadingLines = 11;

class AddedPages {
 public:
  // The printer, |course| (whose names the heading shows) and |period| must outlive the
  // pages. The page number runs through the whole list.
  AddedPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
             const Period& period);

  // One round: a page heading first when the line counter is above the threshold; the
  // first round of a day stands after an empty line unless it opens a page.
  void PrintRound(const AddedRound& added);
  // After the rounds of |accounting_date| (YYYYMMDD): "Rounds Added MM/DD/YYYY:" and
  // |rounds|, after an empty line.
  void PrintDayTotal(const std::string& accounting_date, long long rounds);
  // The totals by round type ("Total Rounds Added:"); on a page heading of their own when
  // nothing was printed.
  void PrintTotals(const TypeCounts& counts);
  // Lines 1-11: the common heading, the title and the period (lines 5-7), the two column
  // heading lines (9, 10) and 80 hyphens.
  void PrintPageHeading();

 private:
  shared::ReportPrinter& printer_;
  const shared::CourseRecord& course_;
  const Period& period_;
  bool day_open_ = false;  // a round of the current day is printed
};

// The line of one round: accounting date 1-10, member number (ZZZ9) 12-15, "-" 17, suffix
// 19, member name 21-38 (its first 18 characters), date played 40-49, tee area name 51,
// round type name 58, round number 68, score 72-74 (ZZ9), putts 79-80 (Z9).
shared::PrintText RoundLine(const AddedRound& added);

}  // namespace rounds_added
