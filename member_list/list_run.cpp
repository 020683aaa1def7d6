// The member loop of the member list.
#include "member_list/list_run.h"

#include <string>

#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "shared/fatal_error.h"
#include "shared/member_file.h"
#include "shared/program.h"

namespace member_list {
namespace {

using platform::FileStatus;

constexpr int kIdLine = 17;
constexpr int kNameLine = 18;

[[noreturn]] void ReadError(shared::ReportFrame& frame, FileStatus status) {
  frame.ShowNow();
  shared::FatalScreenError(frame.program(), shared::DataFile::kMembers,
                           shared::FileOperation::kRead, status);
}

// The member on lines 17 and 18 of the run display, shown with the counter when due.
void ShowMember(shared::ReportFrame& frame, const shared::MemberRecord& member) {
  frame.ShowWhenDue(kIdLine, 27, shared::MemberNumberDisplay(member.member_number), true);
  frame.ShowWhenDue(kIdLine, 32, "-", true);
  frame.ShowWhenDue(kIdLine, 34, member.member_suffix, true);
  frame.ShowWhenDue(kNameLine, 27, member.member_name, true);
}

// Positions MEMBER.DAT before its first member in |order|: true when there is one. The
// start is "greater than" the lowest value a key can hold (member ID "00000", a blank name).
bool StartMembers(shared::ReportFrame& frame, ListOrder order) {
  shared::MemberFile& members = frame.program().members();
  const FileStatus status =
      order == ListOrder::kById
          ? members.Start(shared::kMemberIdKey, platform::Relation::kGreater, "00000")
          : members.Start(shared::kMemberNameKey, platform::Relation::kGreater,
                          std::string(30, ' '));
  // "23": no member, so only the end line is printed. Any other failure is not an empty
  // file and must not end as a finished list.
  if (status.not_found()) return false;
  if (!status.exact_ok()) ReadError(frame, status);
  return true;
}

}  // namespace

void RunMemberList(shared::ReportFrame& frame, const shared::CourseRecord& course, ListOrder order,
                   bool expanded) {
  frame.StartRunDisplay();
  if (StartMembers(frame, order)) {
    shared::ReportPrinter& printer = frame.printer();
    printer.set_page_number(0);
    printer.set_line_counter(99);
    MemberPages pages(printer, course, order, expanded);
    shared::MemberFile& members = frame.program().members();
    shared::MemberRecord member;
    FileStatus status = members.ReadNext(&member);
    if (!status.ok()) ReadError(frame, status);
    frame.program().terminal().Display(kIdLine, 40, "Processing...");
    for (;;) {
      ShowMember(frame, member);
      frame.CountSelected();
      pages.PrintMember(member);
      // "02" in name order: the next member has the same name.
      status = members.ReadNext(&member);
      if (status.at_end()) break;
      if (!status.ok()) ReadError(frame, status);
      frame.HaltCheck();
    }
  }
  frame.EndOfReport();
}

}  // namespace member_list
