// For the VORNGS03 unit tests only: the program run on the report test bed (memory terminal,
// in-memory files with a complete course, the print file in a temporary directory), rounds
// with an accounting date of their own, and the keys of the criteria screen.
#pragma once

#include <string>

#include "rounds_added/rounds_added.h"
#include "shared/launch.h"
#include "shared/round_file.h"
#include "shared/test_report_bed.h"

namespace rounds_added::testing {

// A round of |member_id| played on |date_played| and entered on |accounting_date| (both
// YYYYMMDD): every hole |round_type| covers scored 5 with 2 putts.
inline shared::RoundRecord Round(const std::string& member_id, const std::string& date_played,
                                 const std::string& accounting_date,
                                 const std::string& round_type = "3",
                                 const std::string& tee_area = "2",
                                 const std::string& round_number = "1") {
  shared::RoundRecord round = shared::TestRoundEntered(member_id, date_played, accounting_date,
                                                       round_type, tee_area, round_number);
  const int first = round_type == "2" ? 9 : 0;
  const int last = round_type == "1" ? 9 : 18;
  for (int h = first; h < last; ++h) {
    round.score[static_cast<size_t>(h)] = '5';
    round.putts[static_cast<size_t>(h)] = '2';
  }
  return round;
}

class TestBed : public shared::ReportTestBed {
 public:
  // Runs VORNGS03 with |switch_list| on the keys scripted so far; returns its return code.
  int Run(const char* switch_list = "(+5)") {
    return RunProgram(kProgramName, [&](shared::Program& program) {
      return RunWithPrintDevice(program, shared::Switches::Parse(switch_list), PrintOpener());
    });
  }
  // |begin| and |end| (entry form, may be empty) at the two dates, Y at the start prompt and
  // Enter at the pause after "DONE!".
  int RunList(const std::string& begin, const std::string& end) {
    terminal().Script(Keys(begin, end) + "<Enter>");
    return Run();
  }
  static std::string Keys(const std::string& begin, const std::string& end) {
    return begin + "<Enter>" + end + "<Enter>Y<Enter>";
  }
};

}  // namespace rounds_added::testing
