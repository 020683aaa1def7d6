// For the VORNGS08 unit tests only: the program run on the report test bed with the small
// fixed club of the statistics tests, and the criteria typed from one struct.
#pragma once

#include <string>

#include "hole_summary/hole_summary.h"
#include "shared/test_stats_club.h"

namespace hole_summary::testing {

// What the user types on the criteria screen ("" in a member part: Enter on the field as
// offered, a blank number).
struct Typed {
  std::string start_number = "";
  std::string start_suffix = "";
  std::string stop_number = "";
  std::string stop_suffix = "";
  std::string begin = "01012023";
  std::string end = "12312023";
  std::string tees = "YYN";
  std::string by = "C";

  // The keys of the 10 fields and "Y" at the start prompt.
  std::string Keys() const {
    std::string keys = start_number + "<Enter>" + start_suffix + "<Enter>" + stop_number +
                       "<Enter>" + stop_suffix + "<Enter>" + begin + "<Enter>" + end + "<Enter>";
    for (char flag : tees) keys += std::string(1, flag) + "<Enter>";
    return keys + by + "<Enter>Y<Enter>";
  }
};

class TestBed : public shared::StatsProgramBed {
 public:
  TestBed() : StatsProgramBed(kProgramName, RunWithPrintDevice) {}
  int RunReport(const Typed& typed) { return RunKeys(typed.Keys()); }
};

}  // namespace hole_summary::testing
