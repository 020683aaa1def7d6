// VORNGS13 start-up, criteria walk and count run.
#include "analysis/analysis.h"

#include <string>

#include "analysis/analysis_run.h"
#include "analysis/count_table.h"
#include "analysis/criteria_screen.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace analysis {

// Without a path argument the run picks the round read itself (kChoose) from the first and last
// dates played in the file.
int Run(shared::Program& program, const shared::Switches& switches) {
  return Run(program, switches, RoundPath::kChoose);
}

int Run(shared::Program& program, const shared::Switches& switches, RoundPath round_path) {
  // A launch without the launch marker is refused here, with no bell, and the program stops.
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  const shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  CriteriaScreen screen(program);
  screen.Paint(course);
  // Quitting the walk ends the program with 0 and nothing counted.
  const shared::WalkEnd end =
      shared::CriteriaWalk(program.terminal(), shared::kLegendPreviousQuit, screen.Fields());
  if (end == shared::WalkEnd::kQuit) return 0;

  // VORNGS13 prints nothing: the frame has no printer.
  shared::ReportFrame frame(program, nullptr, shared::kAnalysisDisplay);
  program.terminal().Display(20, 21, std::string(43, ' '));
  // The frame is the table's observer, so each count is shown as soon as it changes.
  CountTable table(frame);
  frame.StartRunDisplay();
  CountAnalysis(frame, program.rounds(), program.members(), table, screen.begin_stored(),
                screen.end_stored(), round_path);
  // The counts stay on the screen through the end display.
  frame.EndOfReport();
  return 0;
}

}  // namespace analysis
