// For the VORNGS09 unit tests only: the program run on the report test bed with the small
// fixed club of the statistics tests, and the criteria typed from one struct.
#pragma once

#include <string>

#include "rounds_summary/rounds_summary.h"
#include "shared/test_stats_club.h"

namespace rounds_summary::testing {

// What the user types on the criteria screen (blank member numbers: every member).
struct Typed {
  std::string begin = "01012023";
  std::string end = "12312023";
  std::string flags = "YYNYYY";
  std::string format = "S";

  // The keys of the 13 fields and "Y" at the start prompt.
  std::string Keys() const {
    std::string keys = "<Enter><Enter><Enter><Enter>" + begin + "<Enter>" + end + "<Enter>";
    for (char flag : flags) keys += std::string(1, flag) + "<Enter>";
    return keys + format + "<Enter>Y<Enter>";
  }
};

class TestBed : public shared::StatsProgramBed {
 public:
  TestBed() : StatsProgramBed(kProgramName, RunWithPrintDevice) {}
  int RunReport(const Typed& typed) { return RunKeys(typed.Keys()); }
};

}  // namespace rounds_summary::testing
