// The program frame of the statistics reports (hole summary, rounds summary): start-up, the
// criteria screen and its walk, and one report run per launch with the run display, the
// halt check and the end of report.
#pragma once

#include <functional>
#include <string_view>

#include "shared/course_file.h"
#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"
#include "shared/round_selection.h"
#include "shared/stats_criteria.h"
#include "shared/stats_criteria_screen.h"

namespace shared {

// Prints the report of |criteria| through |printer|, reporting to |observer|; |course| is
// the course record after the course check (its names head the pages).
using StatsReportRun = std::function<void(RunObserver& observer, const StatsFiles& files,
                                          ReportPrinter& printer, const CourseRecord& course,
                                          const StatsCriteria& criteria)>;

// Start-up in order (switch check without bell, print file opened by |open|, GOLFSTAT.DAT,
// MEMBER.DAT, COURSE.DAT, course check, colours, working date, keyboard set-up), the
// criteria screen of |layout| and its walk, then on Y at the start prompt the run display
// ("Processing...", "Golf Rounds Selected:", "Press H to Halt"), |run| and the end of report.
// Returns 0 when the user quits or the report is done; refusals, fatal errors and a
// cancelled report stop the program with return code 9.
int RunStatsProgram(Program& program, const Switches& switches, const PrintDeviceOpener& open,
                    std::string_view program_name, const StatsScreenLayout& layout,
                    const StatsReportRun& run);

}  // namespace shared
