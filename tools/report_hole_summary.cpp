// `parscribe report hole-summary`: the hole summary of VORNGS08 for the club or by member, as
// its pages or as CSV rows (one per hole of each block).
#include <memory>
#include <string>
#include <vector>

#include "hole_summary/hole_report.h"
#include "shared/csv_writer.h"
#include "shared/date_check.h"
#include "shared/round_selection.h"
#include "tools/report_command.h"

namespace tools {

// The rounds the shared options select.
shared::RoundSelection SelectionOf(const ReportOptions& options) {
  // The --members IDs are carried over as given, and the period is converted to stored form.
  // hole-summary takes no --types, so types keeps its default 123 and every type flag is Y.
  shared::RoundSelection selection;
  selection.start_id = options.start_id;
  selection.stop_id = options.stop_id;
  selection.begin_stored = shared::EntryToStored(options.from);
  selection.end_stored = shared::EntryToStored(options.to);
  for (char digit : {'1', '2', '3'}) {
    // Maps the digits '1' to '3' to the indexes 0 to 2; for example, '3' maps to 2.
    const size_t i = static_cast<size_t>(digit - '1');
    selection.tee_flags[i] = options.TakesTee(digit) ? 'Y' : 'N';
    selection.type_flags[i] = options.TakesType(digit) ? 'Y' : 'N';
  }
  return selection;
}

void RegisterHoleSummaryReport(ReportCommands& commands) {
  // The string is shared so that the --by option below writes the same string the run lambda reads
  // after parsing, even after this function has returned.
  auto by = std::make_shared<std::string>("club");
  CLI::App& command = commands.Add(
      "hole-summary",
      "every hole of each tee area played, for the club or per member (the hole summary, menu "
      "option R)",
      kDirOption | kMembersOption | kPeriodOption | kTeesOption | kCsvOption,
      [by](ReportSession& session) {
        shared::CourseRecord course;
        if (!session.Begin(&course)) return 1;
        const hole_summary::HoleCriteria criteria{
            SelectionOf(session.options()),
            *by == "member" ? hole_summary::SummaryBy::kMember : hole_summary::SummaryBy::kClub};
        const shared::StatsFiles files{session.rounds(), session.members(), session.course()};
        if (session.options().csv) {
          shared::CsvWriter csv(session.printer(),
                                std::vector<std::string>(std::begin(hole_summary::kCsvHeader),
                                                         std::end(hole_summary::kCsvHeader)));
          // SummarizeHoles hands over each block as it is built. CsvRows turns each block into
          // several rows, one per hole, all under the single header written by csv.
          hole_summary::SummarizeHoles(session.run(), files, criteria,
                                       [&csv](const hole_summary::HoleBlock& block) {
                                         for (const auto& row : hole_summary::CsvRows(block)) {
                                           csv.Row(row);
                                         }
                                       });
        } else {
          hole_summary::PrintHoleSummary(session.run(), files, session.printer(), course,
                                         criteria);
        }
        return session.Finish();
      });
  // An empty validator description keeps the checker's own text out of the help, since the type
  // name already lists the choices.
  command.add_option("--by", *by, "a block per tee area for the club, or per member and tee area "
                                  "(default club)")
      ->type_name("club|member")
      ->check(CLI::IsMember({"club", "member"}).description(""));
}

}  // namespace tools
