// For the VORNGS13 unit tests only: the program run on the report test bed (memory terminal,
// in-memory files with a complete course and a halt key that shows up after some polls).
#pragma once

#include <string>

#include "analysis/analysis.h"
#include "shared/launch.h"
#include "shared/test_report_bed.h"

namespace analysis::testing {

class TestBed : public shared::ReportTestBed {
 public:
  // Runs VORNGS13 with |switch_list| on the keys scripted so far; returns its return code.
  int Run(const char* switch_list = "(+5)") {
    return RunProgram(kProgramName, [&](shared::Program& program) {
      return analysis::Run(program, shared::Switches::Parse(switch_list), round_path_);
    });
  }
  // How the runs read the rounds (by default as the program chooses).
  void set_round_path(RoundPath path) { round_path_ = path; }
  // The period |begin| to |end| (entry form), Y at the start prompt, Enter after "DONE!".
  int RunPeriod(const std::string& begin, const std::string& end) {
    terminal().Script(PeriodKeys(begin, end) + "<Enter>");
    return Run();
  }
  static std::string PeriodKeys(const std::string& begin, const std::string& end) {
    return begin + "<Enter>" + end + "<Enter>Y<Enter>";
  }

  // The screen at the pause after "DONE!".
  const shared::TestTerminal::Wait& DonePause() { return terminal().waits().back(); }

 private:
  RoundPath round_path_ = RoundPath::kChoose;
};

}  // namespace analysis::testing
