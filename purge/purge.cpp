// VORNGS12 start-up, criteria walk and purge.
#include "purge/purge.h"

#include "purge/criteria_screen.h"
#include "purge/purge_run.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace purge {

int Run(shared::Program& program, const shared::Switches& switches,
        platform::RecordArchives& archives) {
  // A refusal stops the program (return code 9) without ringing the bell.
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  const shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  // One screen for every pass, so the entered criteria are still there when a purge ends back at
  // the criteria.
  CriteriaScreen screen(program);
  for (;;) {
    screen.Paint(course);
    const shared::WalkEnd end = shared::CriteriaWalk(
        program.terminal(), shared::kLegendPreviousQuit, screen.Fields(), kPurgePrompts);
    if (end == shared::WalkEnd::kQuit) return 0;
    shared::ReportFrame frame(program, nullptr, kPurgeDisplay);
    // Any end but kDone (nothing to purge, or N at the confirmation) repaints the screen and walks
    // the criteria again.
    if (RunPurge(frame, archives, screen.criteria()) == PurgeEnd::kDone) return 0;
  }
}

}  // namespace purge
