// The printed pages of the member list: the page heading of each list order, the member
// line in its two column layouts, the comment lines of the expanded format and the page
// thresholds.
#pragma once

#include <string>
#include <string_view>

#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/report_printer.h"

namespace member_list {

enum class ListOrder { kById, kByName };

// Line counter thresholds: above them the next member starts a new page (52 standard or 13
// expanded members per page, the last line printed on line 60).
inline constexpr int kStandardThreshold = 59;
inline constexpr int kExpandedThreshold = 56;

// "ACTIVE" for member status "A", "INACTIVE **" for any other status.
std::string_view StatusText(std::string_view member_status);

// The member line of |order|: member number (ZZZ9), "-", suffix, account number, member
// name and status text at the columns of that order.
shared::PrintText MemberLine(const shared::MemberRecord& member, ListOrder order);

class MemberPages {
 public:
  // The printer and |course| (whose names the heading shows) must outlive the pages.
  MemberPages(shared::ReportPrinter& printer, const shared::CourseRecord& course, ListOrder order,
              bool expanded);

  // Prints |member|: a page heading first when the line counter is above the threshold,
  // then the member line (standard: after 1) or the member line after 2 and its two
  // comment lines after 1 (expanded).
  void PrintMember(const shared::MemberRecord& member);
  // The page heading: the common lines, the title (line 5), the column heading (line 7) and
  // 80 hyphens (line 8); the line counter is then 8.
  void PrintPageHeading();

 private:
  shared::ReportPrinter& printer_;
  const shared::CourseRecord& course_;
  ListOrder order_;
  bool expanded_;
};

}  // namespace member_list
