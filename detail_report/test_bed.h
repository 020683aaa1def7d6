// For the VORNGS07 unit tests only: the report programs' shared test bed running VORNGS07,
// the criteria typed from one struct, and member and round records made for the report.
#pragma once

#include <string>
#include <vector>

#include "detail_report/detail_report.h"
#include "shared/program.h"
#include "shared/test_report_bed.h"

namespace detail_report::testing {

// What the user types on the criteria screen.
struct Typed {
  std::string start = "00011";  // member ID: number and suffix
  std::string stop = "99999";
  std::string begin = "01012023";  // entry form
  std::string end = "12312023";
  std::string flags = "YYYYYY";
  std::string format = "S";

  // The keys of the 13 fields and "Y" at the start prompt.
  std::string Keys() const {
    std::string keys = start.substr(0, 4) + "<Enter>" + start.substr(4) + "<Enter>" +
                       stop.substr(0, 4) + "<Enter>" + stop.substr(4) + "<Enter>" + begin +
                       "<Enter>" + end + "<Enter>";
    for (char flag : flags) keys += std::string(1, flag) + "<Enter>";
    return keys + format + "<Enter>Y<Enter>";
  }
};

inline shared::MemberRecord Member(const std::string& id, const std::string& name,
                                   const std::string& status = "A") {
  return shared::TestMember(id, name, status);
}

// A round of |member_id| on |date_played| (YYYYMMDD): |round_type| "1", "2" or "3" with
// every covered hole scored 4 with 2 putts, the fairway flag "-" on par-3 holes of
// |hole_par|.
inline shared::RoundRecord Round(const std::string& member_id, const std::string& date_played,
                                 const std::string& round_type = "3",
                                 const std::string& tee_area = "2",
                                 const std::string& round_number = "1",
                                 const std::string& hole_par = std::string(18, '4')) {
  shared::RoundRecord round =
      shared::TestRound(member_id, date_played, round_type, tee_area, round_number);
  const int first = round_type == "2" ? 9 : 0;
  const int last = round_type == "1" ? 9 : 18;
  for (int h = first; h < last; ++h) {
    round.score[h] = '4';
    round.putts[h] = '2';
    round.fairway[h] = hole_par[h] == '3' ? '-' : ' ';
  }
  return round;
}

class TestBed : public shared::ReportTestBed {
 public:
  using ReportTestBed::Add;
  void Add(const shared::MemberRecord& member) { Add(std::vector{member}); }
  void Add(const shared::RoundRecord& round) { Add(std::vector{round}); }

  // Runs VORNGS07 with |switch_list| on the keys scripted so far, then ends the program
  // (files closed) and returns Run's return code.
  int Run(const char* switch_list = "(+5)") {
    return RunProgram("VORNGS07", [&](shared::Program& program) {
      return RunWithPrintDevice(program, shared::Switches::Parse(switch_list), PrintOpener());
    });
  }
  // Types |typed| on the criteria screen and Enter for the pause after "DONE!"; runs.
  int RunReport(const Typed& typed) {
    terminal().Script(typed.Keys() + "<Enter>");
    return Run();
  }
};

}  // namespace detail_report::testing
