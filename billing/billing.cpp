// VORNGS11 start-up, criteria walk and run.
#include "billing/billing.h"

#include <memory>

#include "billing/billing_pages.h"
#include "billing/billing_run.h"
#include "billing/criteria_screen.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace billing {

// Uses the system's print device; tests call RunWithPrintDevice with an opener of their own.
int Run(shared::Program& program, const shared::Switches& switches) {
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  // Switch 1 prints the billing report; otherwise switch 2 the billing summary.
  const int mode = switches.FirstMode({1, 2});
  // With neither switch 1 nor switch 2 the launch is refused, without a bell.
  if (mode == 0) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  const BillingFormat format = mode == 1 ? BillingFormat::kReport : BillingFormat::kSummary;
  // The print file is opened before the data files and the course check, in the start-up order the
  // header lists.
  std::unique_ptr<shared::ReportPrinter> printer = shared::OpenPrintFile(program, open);
  const shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  Criteria criteria;
  CriteriaScreen screen(program, criteria, format);
  screen.Paint(course);
  // The walk fills criteria through the screen's fields; quitting returns 0 with no run made.
  const shared::WalkEnd end =
      shared::CriteriaWalk(program.terminal(), shared::kLegendPreviousQuit, screen.Fields());
  if (end == shared::WalkEnd::kQuit) return 0;

  // The run display of the round reports: "Golf Rounds Selected:" and its counter.
  shared::ReportFrame frame(program, printer.get(), shared::kDetailReportDisplay);
  // The screen shows that it is processing before the run display starts, and the pages print
  // through the same printer the frame holds.
  screen.ShowProcessing();
  frame.StartRunDisplay();
  BillingPages pages(*printer, course, criteria, format);
  RunBilling(program.rounds(), program.members(), criteria, frame, &pages, nullptr);
  frame.EndOfReport();
  return 0;
}

}  // namespace billing
