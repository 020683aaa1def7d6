// The run of the system analysis once the start prompt was answered Y: the rounds of the
// play period counted from the round file, then every member counted by status, then the
// end display.
#pragma once

#include <string>

#include "analysis/round_path.h"
#include "shared/report_frame.h"

namespace analysis {

// Runs the counts through |frame| up to the end display ("DONE!" and the enter pause).
// |begin_stored| and |end_stored| are the period in stored form (YYYYMMDD). A halt with H
// and a file status the run cannot handle ("GOLFSTAT FILE READ ERROR = ", "MEMBER FILE READ
// ERROR = ") stop the program inside with return code 9, the counts left on the screen.
// |path| says how the rounds are read; kChoose looks up the first and last date played in
// the file first and picks by ReadWholeFile. Every path gives the same counts.
void RunAnalysis(shared::ReportFrame& frame, const std::string& begin_stored,
                 const std::string& end_stored, RoundPath path = RoundPath::kChoose);

}  // namespace analysis
