// VORNGS03 start-up, criteria walk and list run.
#include "rounds_added/rounds_added.h"

#include <memory>
#include <string>

#include "rounds_added/added_pages.h"
#include "rounds_added/added_run.h"
#include "rounds_added/criteria_screen.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace rounds_added {

int Run(shared::Program& program, const shared::Switches& switches) {
  return RunWithPrintDevice(program, switches, shared::OpenSystemPrintDevice);
}

int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open) {
  // A program not started with the launch switches is refused, and the refusal stops it with code
  // 9.
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  // The print file is opened before the data files, so a quit at the criteria screen leaves it
  // empty.
  std::unique_ptr<shared::ReportPrinter> printer = shared::OpenPrintFile(program, open);
  const shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  Period period;
  CriteriaScreen screen(program, period);
  screen.Paint(course);
  const shared::WalkEnd end =
      shared::CriteriaWalk(program.terminal(), shared::kLegendPreviousQuit, screen.Fields());
  // Quitting returns 0 with nothing printed.
  if (end == shared::WalkEnd::kQuit) return 0;

  // The run display of the round reports: "Golf Rounds Selected:" and its counter.
  shared::ReportFrame frame(program, printer.get(), shared::kDetailReportDisplay);
  screen.ShowProcessing();
  frame.StartRunDisplay();
  // The pages keep a reference to |period|, which the walk has filled by now.
  AddedPages pages(*printer, course, period);
  // There is no row sink, so this program only prints; |frame| is the observer that counts and
  // shows the run.
  RunRoundsAdded(program.rounds(), program.members(), period, frame, &pages, nullptr);
  frame.EndOfReport();
  return 0;
}

}  // namespace rounds_added
