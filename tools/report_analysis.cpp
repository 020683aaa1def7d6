// `parscribe report analysis`: the system analysis of VORNGS13 for a play period, its
// count table and member counts as lines of text, or as CSV rows.
#include "analysis/analysis_run.h"
#include "analysis/count_table.h"
#include "shared/date_check.h"
#include "tools/report_command.h"

namespace tools {

void RegisterAnalysisReport(ReportCommands& commands) {
  commands.Add(
      "analysis",
      "the rounds of a play period by round type and tee area, and the active and inactive "
      "members (the system analysis, menu option X)",
      kDirOption | kPeriodOption | kCsvOption, [](ReportSession& session) {
        // All three files must open before anything is checked; a failure here is exit status 1
        // with the reason already reported.
        if (!session.OpenFiles({shared::DataFile::kRounds, shared::DataFile::kMembers,
                                shared::DataFile::kCourse})) {
          return 1;
        }
        shared::CourseRecord course;
        const ReportOptions& options = session.options();
        if (!session.CheckCourse(&course) ||
            !session.StartRun(options.csv ? shared::RunOutput::kRows : shared::RunOutput::kText)) {
          return 1;
        }
        analysis::CountTable table(session.run());
        // The period is compared in stored form, while the text lines below take the entered
        // MMDDYYYY dates for their heading.
        analysis::CountAnalysis(session.run(), session.rounds(), session.members(), table,
                                shared::EntryToStored(options.from),
                                shared::EntryToStored(options.to));
        if (options.csv) {
          analysis::WriteCountRows(session.printer(), table);
        } else {
          analysis::PrintCountLines(session.printer(), table, options.from, options.to);
        }
        // The exit status comes from Finish.
        return session.Finish();
      });
}

}  // namespace tools
