// VORNGS10 start-up, criteria walk and list run.
#include "member_list/member_list.h"

#include <memory>

#include "member_list/criteria_screen.h"
#include "member_list/list_run.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace member_list {

// Uses the system print device; RunWithPrintDevice takes any opener, such as one a test supplies.
int Run(shared::Program& program, const shared::Switches& switches) {
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  // Switch 1 lists by member ID; otherwise switch 2 lists by name.
  const int mode = switches.FirstMode({1, 2});
  // Neither switch 1 nor switch 2 is present, so the launch is refused without a bell.
  if (mode == 0) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  const ListOrder order = mode == 1 ? ListOrder::kById : ListOrder::kByName;
  // The print file is opened before MEMBER.DAT and COURSE.DAT, as the start-up order requires.
  std::unique_ptr<shared::ReportPrinter> printer = shared::OpenPrintFile(program, open);
  const shared::CourseRecord course =
      shared::StartOnTheCourse(program, {shared::DataFile::kMembers, shared::DataFile::kCourse});

  CriteriaScreen screen(program, order);
  screen.Paint(course);
  const shared::WalkEnd end =
      shared::CriteriaWalk(program.terminal(), shared::kLegendQuit, screen.Fields());
  // Quitting returns before anything is printed, so the print file stays empty.
  if (end == shared::WalkEnd::kQuit) return 0;

  shared::ReportFrame frame(program, printer.get(), shared::kMemberListDisplay);
  frame.StartRunDisplay();
  // The frame is the run observer, and PrintMemberList leaves the end line to frame.EndOfReport.
  PrintMemberList(frame, program.members(), *printer, course, order, screen.expanded());
  frame.EndOfReport();
  return 0;
}

}  // namespace member_list
