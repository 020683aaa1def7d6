// `parscribe report rounds-added`: the list of rounds added of VORNGS03 for an accounting
// period, or as CSV rows.
#include <memory>

#include "rounds_added/added_pages.h"
#include "rounds_added/added_run.h"
#include "shared/csv_writer.h"
#include "tools/report_command.h"

namespace tools {

void RegisterRoundsAddedReport(ReportCommands& commands) {
  // The --to option, to tell a period of one day (--to left out) from one given whole.
  auto to = std::make_shared<CLI::Option*>(nullptr);
  CLI::App& command = commands.Add(
      "rounds-added",
      "every round whose accounting date lies in a period, day by day (the list of rounds "
      "added, menu option D)",
      kDirOption | kPeriodOption | kCsvOption, [to](ReportSession& session) {
        shared::CourseRecord course;
        if (!session.Begin(&course)) return 1;
        const ReportOptions& options = session.options();
        // As on the screen, a period given by its begin date alone is that one day.
        const rounds_added::Period period{options.from,
                                          (*to)->count() > 0 ? options.to : options.from};
        if (options.csv) {
          shared::CsvWriter csv(session.printer(), rounds_added::kCsvHeader);
          rounds_added::RunRoundsAdded(
              session.rounds(), session.members(), period, session.run(), nullptr,
              [&csv](const std::vector<std::string>& row) { csv.Row(row); });
        } else {
          rounds_added::AddedPages pages(session.printer(), course, period);
          rounds_added::RunRoundsAdded(session.rounds(), session.members(), period, session.run(),
                                       &pages, nullptr);
        }
        return session.Finish();
      });
  command.get_option("--from")->description("first accounting date, MMDDYYYY")->required();
  *to = command.get_option("--to")->description("last accounting date, MMDDYYYY (default --from)");
}

}  // namespace tools
