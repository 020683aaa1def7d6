// VORNGS09 start-up, criteria walk and report run.
#include "rounds_summary/rounds_summary.h"

#include "rounds_summary/rounds_report.h"
#include "shared/stats_program.h"

namespace rounds_summary {

int Run(shared::Program& program, const shared::Switches& switches) {
  // The printer comes from the system's print device; RunWithPrintDevice lets the caller supply
  // the opener.
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  return shared::RunStatsProgram(
      program, switches, open, kProgramName, kScreen,
      [](shared::RunObserver& observer, const shared::StatsFiles& files,
         shared::ReportPrinter& printer, const shared::CourseRecord& course,
         const shared::StatsCriteria& criteria) {
        PrintRoundsSummary(observer, files, printer, course, criteria.Selection(),
                           /*expanded=*/criteria.choice == "E");
      });
}

}  // namespace rounds_summary
