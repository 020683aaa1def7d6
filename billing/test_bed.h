// For the VORNGS11 unit tests only: the program run on the report test bed (memory terminal,
// in-memory files with a complete course, the print file in a temporary directory), the
// criteria typed from one struct, and a round re-dated as round browse does it.
#pragma once

#include <string>

#include "billing/billing.h"
#include "shared/launch.h"
#include "shared/round_file.h"
#include "shared/start_up.h"
#include "shared/test_report_bed.h"

namespace billing::testing {

// What the user types on the criteria screen.
struct Typed {
  std::string start = "00011";  // member ID: number and suffix
  std::string stop = "99999";
  std::string begin = "03012026";  // entry form
  std::string end = "03312026";
  std::string fee_9 = "12.50";
  std::string fee_18 = "23.75";

  // The keys of the 8 fields and "Y" at the start prompt.
  std::string Keys() const {
    return start.substr(0, 4) + "<Enter>" + start.substr(4) + "<Enter>" + stop.substr(0, 4) +
           "<Enter>" + stop.substr(4) + "<Enter>" + begin + "<Enter>" + end + "<Enter>" + fee_9 +
           "<Enter>" + fee_18 + "<Enter>Y<Enter>";
  }
};

class TestBed : public shared::ReportTestBed {
 public:
  // Runs VORNGS11 with |switch_list| on the keys scripted so far; returns its return code.
  int Run(const char* switch_list = "(+1+5)") {
    return RunProgram(kProgramName, [&](shared::Program& program) {
      return RunWithPrintDevice(program, shared::Switches::Parse(switch_list), PrintOpener());
    });
  }
  // Types |typed|, Enter at the pause after "DONE!", and runs.
  int RunBill(const Typed& typed, const char* switch_list = "(+1+5)") {
    terminal().Script(typed.Keys() + "<Enter>");
    return Run(switch_list);
  }
  // Gives |round| (same primary key) its new accounting date as round browse's F7 does: a
  // rewrite of the round record.
  void Redate(shared::RoundRecord round, const std::string& accounting_date) {
    round.accounting_date = accounting_date;
    RunProgram("VORNGS02", [&](shared::Program& program) {
      shared::OpenDataFiles(program, {shared::DataFile::kRounds});
      EXPECT_TRUE(program.rounds().Rewrite(round).ok());
      return 0;
    });
  }
};

// The club of the billing tests: Adams (1-1) has 3 nine-hole and 4 eighteen-hole rounds
// entered in March 2026, one the day before and one the day after; Brown (2-1, inactive) one
// on March 1; Clark (3-1) only before and after March; 3-5 is not on file and has one in
// March; Davis (4-1) one in March.
inline void AddMarchClub(TestBed& bed) {
  using shared::TestMember;
  using shared::TestRoundEntered;
  bed.Add({TestMember("00011", "ADAMS, AL", "A", "AC-1"),
           TestMember("00021", "BROWN, BO", "I", "B-22"), TestMember("00031", "CLARK, CY"),
           TestMember("00041", "DAVIS, DI")});
  bed.Add({TestRoundEntered("00011", "20260227", "20260228"),
           TestRoundEntered("00011", "20260301", "20260301", "1"),
           TestRoundEntered("00011", "20260228", "20260301", "2"),
           TestRoundEntered("00011", "20260310", "20260310", "1"),
           TestRoundEntered("00011", "20260315", "20260315"),
           TestRoundEntered("00011", "20260320", "20260320"),
           TestRoundEntered("00011", "20260320", "20260320", "3", "2", "2"),
           TestRoundEntered("00011", "20260331", "20260331", "3", "3"),
           TestRoundEntered("00011", "20260331", "20260401", "3", "1"),
           TestRoundEntered("00021", "20260301", "20260301"),
           TestRoundEntered("00031", "20260215", "20260215"),
           TestRoundEntered("00031", "20260405", "20260405"),
           TestRoundEntered("00035", "20260310", "20260310", "1"),
           TestRoundEntered("00041", "20260310", "20260310")});
}

}  // namespace billing::testing
