// VORNGS08 start-up, criteria walk and report run.
#include "hole_summary/hole_summary.h"

#include "hole_summary/hole_report.h"
#include "shared/stats_program.h"

namespace hole_summary {

// Tests call RunWithPrintDevice with their own opener; this entry always uses the system print
// device.
int Run(shared::Program& program, const shared::Switches& switches) {
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  return shared::RunStatsProgram(
      program, switches, open, kProgramName, kScreen,
      [](shared::RunObserver& observer, const shared::StatsFiles& files,
         shared::ReportPrinter& printer, const shared::CourseRecord& course,
         const shared::StatsCriteria& criteria) {
        // Only an exact "M" gives member blocks; any other choice gives the club summary.
        PrintHoleSummary(observer, files, printer, course,
                         {criteria.Selection(),
                          criteria.choice == "M" ? SummaryBy::kMember : SummaryBy::kClub});
      });
}

}  // namespace hole_summary
