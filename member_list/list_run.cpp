// The member loop of the member list.
#include "member_list/list_run.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "shared/csv_writer.h"
#include "shared/data_files.h"

namespace member_list {
namespace {

using platform::FileStatus;

constexpr int kIdLine = 17;
constexpr int kNameLine = 18;

[[noreturn]] void ReadError(shared::RunObserver& observer, FileStatus status) {
  shared::StopOnFileError(observer, shared::DataFile::kMembers, shared::FileOperation::kRead,
                          status);
}

// The member on lines 17 and 18 of the run display, shown with the counter when due.
void ShowMember(shared::RunObserver& observer, const shared::MemberRecord& member) {
  observer.Showing(kIdLine, 27, shared::MemberNumberDisplay(member.member_number), true);
  observer.Showing(kIdLine, 32, "-", true);
  observer.Showing(kIdLine, 34, member.member_suffix, true);
  observer.Showing(kNameLine, 27, member.member_name, true);
}

// Positions MEMBER.DAT before its first member in |order|: true when there is one. The
// start is "greater than" the lowest value a key can hold (member ID "00000", a blank name).
bool StartMembers(shared::RunObserver& observer, shared::MemberFile& members, ListOrder order) {
  const FileStatus status =
      order == ListOrder::kById
          ? members.Start(shared::kMemberIdKey, platform::Relation::kGreater, "00000")
          : members.Start(shared::kMemberNameKey, platform::Relation::kGreater,
                          std::string(30, ' '));
  // "23": no member, so only the end line is printed. Any other failure is not an empty
  // file and must not end as a finished list.
  if (status.not_found()) return false;
  if (!status.exact_ok()) ReadError(observer, status);
  return true;
}

// Every member in |order|, each shown, counted and handed to |take|, the halt check between.
void ReadMembers(shared::RunObserver& observer, shared::MemberFile& members, ListOrder order,
                 const std::function<void(const shared::MemberRecord&)>& take) {
  if (!StartMembers(observer, members, order)) return;
  shared::MemberRecord member;
  FileStatus status = members.ReadNext(&member);
  if (!status.ok()) ReadError(observer, status);
  observer.Showing(kIdLine, 40, "Processing...", false);
  for (;;) {
    ShowMember(observer, member);
    observer.Selected();
    take(member);
    // "02" in name order: the next member has the same name.
    status = members.ReadNext(&member);
    if (status.at_end()) break;
    if (!status.ok()) ReadError(observer, status);
    observer.HaltCheck();
  }
}

}  // namespace

void PrintMemberList(shared::RunObserver& observer, shared::MemberFile& members,
                     shared::ReportPrinter& printer, const shared::CourseRecord& course,
                     ListOrder order, bool expanded) {
  printer.set_page_number(0);
  printer.set_line_counter(99);
  MemberPages pages(printer, course, order, expanded);
  ReadMembers(observer, members, order,
              [&pages](const shared::MemberRecord& member) { pages.PrintMember(member); });
}

void WriteMemberListCsv(shared::RunObserver& observer, shared::MemberFile& members,
                        shared::ReportPrinter& printer, ListOrder order) {
  shared::CsvWriter csv(printer, {std::begin(kCsvHeader), std::end(kCsvHeader)});
  ReadMembers(observer, members, order, [&csv](const shared::MemberRecord& member) {
    csv.Row({member.member_number + "-" + member.member_suffix, member.member_name,
             member.account_number, member.active() ? "ACTIVE" : "INACTIVE", member.comment_1,
             member.comment_2});
  });
}

}  // namespace member_list
