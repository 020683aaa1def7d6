// `parscribe report member-list`: the member list of VORNGS10 by member ID or by name, in
// the standard or the expanded format, or as CSV rows.
#include <memory>
#include <string>

#include "member_list/list_run.h"
#include "tools/report_command.h"

namespace tools {

void RegisterMemberListReport(ReportCommands& commands) {
  auto by = std::make_shared<std::string>("id");
  CLI::App& command = commands.Add(
      "member-list", "every member, active and inactive (the member list, menu options T and U)",
      kDirOption | kFormatOption | kCsvOption, [by](ReportSession& session) {
        const member_list::ListOrder order =
            *by == "name" ? member_list::ListOrder::kByName : member_list::ListOrder::kById;
        shared::CourseRecord course;
        if (!session.Begin({shared::DataFile::kMembers, shared::DataFile::kCourse}, &course)) return 1;
        if (session.options().csv) {
          member_list::WriteMemberListCsv(session.run(), session.members(), session.printer(),
                                          order);
        } else {
          member_list::PrintMemberList(session.run(), session.members(), session.printer(),
                                       course, order, session.options().expanded);
        }
        return session.Finish();
      });
  command.add_option("--by", *by, "list order: by member ID or by member name (default id)")
      ->type_name("id|name")
      ->check(CLI::IsMember({"id", "name"}).description(""));
}

}  // namespace tools
