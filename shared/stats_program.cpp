// Start-up, criteria walk and report run of the statistics reports.
#include "shared/stats_program.h"

#include <memory>

#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/start_up.h"

namespace shared {

int RunStatsProgram(Program& program, const Switches& switches, const PrintDeviceOpener& open,
                    std::string_view program_name, const StatsScreenLayout& layout,
                    const StatsReportRun& run) {
  // The launch check and the print file come before any data file is opened, so their refusals
  // happen before start-up touches the data.
  if (!switches.launched()) RefuseLaunch(program, program_name, /*bell=*/false);
  std::unique_ptr<ReportPrinter> printer = OpenPrintFile(program, open);
  const CourseRecord course =
      StartOnTheCourse(program, {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse});

  // The criteria live here, and the screen's fields write into them during the walk. |run| then
  // reads the same object, so it must stay alive until the run ends.
  StatsCriteria criteria;
  StatsCriteriaScreen screen(program, layout, criteria);
  screen.Paint(course);
  const WalkEnd end = CriteriaWalk(program.terminal(), kLegendPreviousQuit, screen.Fields());
  // A quit leaves without the run display or any report. The printer is released when the function
  // returns.
  if (end == WalkEnd::kQuit) return 0;

  screen.ShowProcessing();
  ReportFrame frame(program, printer.get(), kStatsDisplay);
  frame.StartRunDisplay();
  // The frame is passed as the run's observer, and the three files are the ones the program
  // adopted during start-up.
  run(frame, {program.rounds(), program.members(), program.course()}, *printer, course,
      criteria);
  frame.EndOfReport();
  return 0;
}

}  // namespace shared
