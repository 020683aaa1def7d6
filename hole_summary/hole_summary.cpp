// VORNGS08 start-up, criteria walk and report run.
#include "hole_summary/hole_summary.h"

#include <memory>

#include "hole_summary/hole_report.h"
#include "shared/course_check.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace hole_summary {

int Run(shared::Program& program, const shared::Switches& switches) {
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  std::unique_ptr<shared::ReportPrinter> printer = shared::OpenPrintFile(program, open);
  shared::OpenDataFiles(program, {shared::DataFile::kRounds, shared::DataFile::kMembers,
                                  shared::DataFile::kCourse});
  const shared::CourseRecord course = shared::RunCourseCheck(program);
  shared::ReadColours(program);
  shared::ReadWorkingDate(program);
  program.KeyboardSetUp();

  shared::StatsCriteria criteria;
  shared::StatsCriteriaScreen screen(program, kScreen, criteria);
  screen.Paint(course);
  const shared::WalkEnd end =
      shared::CriteriaWalk(program.terminal(), shared::kLegendPreviousQuit, screen.Fields());
  if (end == shared::WalkEnd::kQuit) return 0;

  screen.ShowProcessing();
  shared::ReportFrame frame(program, printer.get(), shared::kDetailReportDisplay);
  frame.StartRunDisplay();
  const HoleCriteria run_criteria{criteria.Selection(),
                                  criteria.choice == "M" ? SummaryBy::kMember : SummaryBy::kClub};
  PrintHoleSummary(frame, {program.rounds(), program.members(), program.course()}, *printer,
                   course, run_criteria);
  frame.EndOfReport();
  return 0;
}

}  // namespace hole_summary
