// The pages of the detail report: a member's page heading, its rounds in the standard or
// expanded format with the page thresholds, the criteria footer after every member and the
// criteria page at the end.
#pragma once

#include "detail_report/criteria.h"
#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/report_printer.h"
#include "shared/round_file.h"

namespace detail_report {

// Line counter thresholds: above them the next round or footer starts a new page.
inline constexpr int kStandardThreshold = 60;
inline constexpr int kExpandedEighteenThreshold = 47;
inline constexpr int kExpandedNineThreshold = 54;
inline constexpr int kFooterThreshold = 49;

class DetailPages {
 public:
  // The printer and the criteria must outlive the pages.
  DetailPages(shared::ReportPrinter& printer, const Criteria& criteria);

  // A new member: its pages are numbered from 1 and its first round starts a page.
  void StartMember(const shared::MemberRecord& member);
  // One selected round, |course| being the course record of its tee area (whose names the
  // page heading shows); a page heading first when the line counter is above the threshold.
  void PrintRound(const shared::RoundRecord& round, const shared::CourseRecord& course);
  // The criteria footer of the member (under a page heading when the counter is above 49).
  // The footer does not change the line counter the report goes on with.
  void PrintFooter(const shared::CourseRecord& course);
  // The criteria page, on a page of its own, with "TOTAL ROUNDS:" and |total|.
  void PrintCriteriaPage(long long total);

  // The page heading of the current member (lines 1-11); the line counter is then 11.
  void PrintPageHeading(const shared::CourseRecord& course);

 private:
  // The six flag lines and the format line, the first with |first_advance|.
  void PrintFlagLines(shared::Advance first_advance);

  shared::ReportPrinter& printer_;
  const Criteria& criteria_;
  shared::MemberRecord member_;
};

}  // namespace detail_report
