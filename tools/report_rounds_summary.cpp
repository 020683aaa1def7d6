// `parscribe report rounds-summary`: the rounds summary of VORNGS09, standard or expanded, as
// its pages or as CSV rows (one per member, then the club's as member_id ALL).
#include <string>
#include <vector>

#include "rounds_summary/rounds_report.h"
#include "shared/csv_writer.h"
#include "shared/round_selection.h"
#include "tools/report_command.h"

namespace tools {

shared::RoundSelection SelectionOf(const ReportOptions& options);  // report_hole_summary.cpp

void RegisterRoundsSummaryReport(ReportCommands& commands) {
  commands.Add(
      "rounds-summary",
      "scoring, putting, fairways and greens per member and for the club (the rounds summary, "
      "menu option S)",
      kDirOption | kMembersOption | kPeriodOption | kTeesOption | kTypesOption | kFormatOption |
          kCsvOption,
      [](ReportSession& session) {
        shared::CourseRecord course;
        // Begin opens GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT, checks the course and starts the
        // run as rows when --csv is given, else as pages. Each failure has already put its reason
        // on stderr, so the handler only returns 1.
        if (!session.Begin(&course)) return 1;
        const shared::RoundSelection selection = SelectionOf(session.options());
        // This is built only after Begin succeeded, because the session's file accessors
        // dereference the files that Begin opened.
        const shared::StatsFiles files{session.rounds(), session.members(), session.course()};
        if (session.options().csv) {
          // The header row comes from kCsvHeader and is written before any entry, so the first
          // line of output is always the column names.
          shared::CsvWriter csv(session.printer(),
                                std::vector<std::string>(std::begin(rounds_summary::kCsvHeader),
                                                         std::end(rounds_summary::kCsvHeader)));
          // Each entry the summary produces becomes one CSV row as it arrives: the members' rows
          // first, then the club's row with member_id ALL.
          rounds_summary::SummarizeRounds(
              session.run(), files, selection,
              [&csv](const rounds_summary::RoundsEntry& entry) {
                csv.Row(rounds_summary::CsvRow(entry));
              });
        } else {
          // The page heading uses the names of course record "3" that Begin filled in. The
          // expanded option chooses between the standard and the expanded page layout.
          rounds_summary::PrintRoundsSummary(session.run(), files, session.printer(), course,
                                             selection, session.options().expanded);
        }
        // The exit status is 0, or 1 when standard output does not take the finished report.
        return session.Finish();
      });
}

}  // namespace tools
