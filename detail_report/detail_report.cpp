// VORNGS07 start-up, criteria walk and report run.
#include "detail_report/detail_report.h"

#include <memory>
#include <string>

#include "detail_report/criteria.h"
#include "detail_report/criteria_screen.h"
#include "detail_report/report_run.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace detail_report {

int Run(shared::Program& program, const shared::Switches& switches) {
  // The normal launch prints to the system's print device.
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  // The refusal stops the program with code 9 before any print file is opened, and without a bell.
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  // The print file is opened before the data files, so its error is the one shown when both fail.
  std::unique_ptr<shared::ReportPrinter> printer = shared::OpenPrintFile(program, open);
  shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  Criteria criteria;
  CriteriaScreen screen(program, criteria);
  screen.Paint(course);
  // The walk fills criteria through the screen's fields.
  const shared::WalkEnd end =
      shared::CriteriaWalk(program.terminal(), shared::kLegendPreviousQuit, screen.Fields());
  // Quitting returns 0 and prints nothing.
  if (end == shared::WalkEnd::kQuit) return 0;

  platform::Terminal& terminal = program.terminal();
  terminal.Display(20, 20, std::string(50, ' '));
  terminal.Display(20, 22, "Processing...");
  shared::ReportFrame frame(program, printer.get(), shared::kDetailReportDisplay);
  frame.StartRunDisplay();
  // The course record is moved in; it is not used here after this call.
  PrintDetailReport(frame, {program.rounds(), program.members(), program.course()}, *printer,
                    criteria, std::move(course));
  frame.EndOfReport();
  return 0;
}

}  // namespace detail_report
