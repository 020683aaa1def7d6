// Page heading, member line and comment lines of the member list.
#include "member_list/member_pages.h"

#include "shared/member_file.h"

namespace member_list {
namespace {

using shared::Advance;
using shared::PrintText;

// The status column is the same in both orders and in the column heading.
constexpr int kStatusCol = 56;
constexpr int kCommentLabelCol = 41;
constexpr int kCommentCol = 51;

// Where the member ID, account number and name stand in one list order.
struct MemberColumns {
  int number;
  int hyphen;
  int suffix;
  int account;
  int name;
};
constexpr MemberColumns kByIdColumns{1, 6, 8, 13, 24};
// By name, the 30-wide name comes first at 1 to 30, and each ID field shifts right by 32 columns
// (1 becomes 33, 13 becomes 45).
constexpr MemberColumns kByNameColumns{33, 38, 40, 45, 1};

PrintText CommentLine(const std::string& comment) {
  PrintText line;
  // The label prints even for a blank comment, so each expanded member always takes two comment
  // lines.
  line.Put(kCommentLabelCol, "Comments:").Put(kCommentCol, shared::PadTo(comment, 30));
  return line;
}

}  // namespace

std::string_view StatusText(std::string_view member_status) {
  // Only exactly "A" counts as active; "a" or a blank status prints INACTIVE **.
  return member_status == "A" ? "ACTIVE" : "INACTIVE **";
}

PrintText MemberLine(const shared::MemberRecord& member, ListOrder order) {
  const MemberColumns& at = order == ListOrder::kById ? kByIdColumns : kByNameColumns;
  PrintText line;
  line.Put(at.number, shared::MemberNumberDisplay(member.member_number))
      .Put(at.hyphen, "-")
      .Put(at.suffix, member.member_suffix)
      .Put(at.account, shared::PadTo(member.account_number, 8))
      .Put(at.name, shared::PadTo(member.member_name, 30))
      .Put(kStatusCol, StatusText(member.member_status));
  return line;
}

MemberPages::MemberPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
                         ListOrder order, bool expanded)
    : printer_(printer), course_(course), order_(order), expanded_(expanded) {}

void MemberPages::PrintPageHeading() {
  printer_.PrintHeadingTop(course_);
  PrintText title;
  PrintText columns;
  if (order_ == ListOrder::kById) {
    title.Put(28, "*** Member List By ID ***");
    columns.Put(1, "Member ID   Acct NBR").Put(24, "Member Name").Put(kStatusCol, "Status");
  } else {
    title.Put(27, "*** Member List By Name ***");
    columns.Put(1, "Member Name").Put(33, "Member ID   Acct NBR").Put(kStatusCol, "Status");
  }
  printer_.Print(title, Advance::kAfter1);
  printer_.Print(columns, Advance::kAfter2);
  printer_.Print(std::string(PrintText::kWidth, '-'), Advance::kAfter1);
}

// PrintMemberList sets the line counter to 99 first, so the first member always gets a page
// heading.
void MemberPages::PrintMember(const shared::MemberRecord& member) {
  if (!expanded_) {
    if (printer_.line_counter() > kStandardThreshold) PrintPageHeading();
    printer_.Print(MemberLine(member, order_), Advance::kAfter1);
    return;
  }
  if (printer_.line_counter() > kExpandedThreshold) PrintPageHeading();
  // Advancing 2 before printing leaves the blank line that separates expanded members, which makes
  // 4 lines per member.
  printer_.Print(MemberLine(member, order_), Advance::kAfter2);
  printer_.Print(CommentLine(member.comment_1), Advance::kAfter1);
  printer_.Print(CommentLine(member.comment_2), Advance::kAfter1);
}

}  // namespace member_list
