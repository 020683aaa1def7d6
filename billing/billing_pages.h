// The printed pages of the billing: the page heading with the fees and the period, and either
// the billing report (per member a heading, its rounds with their fees and a member total)
// or the billing summary (one line per member), each ending with the club total.
#pragma once

#include "billing/billing_run.h"
#include "shared/course_file.h"
#include "shared/report_printer.h"

namespace billing {

enum class BillingFormat {
  kReport,   // switch 1: every round
  kSummary,  // switch 2: one line per member
};

// Line counter thresholds: above them the next line starts a new page; no line lies below
// line 61.
inline constexpr int kLineThreshold = 59;          // a round, a member total, a summary line
inline constexpr int kMemberThreshold = 56;        // a member heading with room for a round
inline constexpr int kReportTotalThreshold = 51;   // the club total of the report (10 lines)
inline constexpr int kSummaryTotalThreshold = 59;  // the club total of the summary (2 lines)
// The line counter after the page heading.
inline constexpr int kHeadingLines = 11;

class BillingPages {
 public:
  // The printer, |course| (whose names the heading shows) and |criteria| must outlive the
  // pages. The page number runs through the whole report.
  BillingPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
               const Criteria& criteria, BillingFormat format);

  // Report: the member heading (member ID, account number, name, status), after an empty
  // line unless it opens a page. Summary: nothing.
  void StartMember(const MemberBill& billed);
  // Report: the round (accounting date, date played, tee area, round type, |fee| cents); on
  // a new page the member heading again. Summary: nothing.
  void PrintRound(const shared::RoundRecord& round, long long fee);
  // Report: the member total (rounds by type, amount). Summary: the member's line.
  void EndMember(const MemberBill& billed);
  // The club total: members billed, rounds by type (report) or by nine and eighteen holes
  // (summary), the amount.
  void PrintClubTotal(const Bill& club, long long members_billed);
  // Lines 1-11: the common heading, the title, the fees and the period (lines 5-7), the two
  // column heading lines (9, 10) and 80 hyphens.
  void PrintPageHeading();

 private:
  void PrintMemberHeading(shared::Advance advance);
  // A page heading (and the member heading again in the report) when the counter is above
  // |threshold|.
  void NewPageAbove(int threshold);

  shared::ReportPrinter& printer_;
  const shared::CourseRecord& course_;
  const Criteria& criteria_;
  BillingFormat format_;
  MemberBill member_;  // the member being billed
  bool in_member_ = false;
};

}  // namespace billing
