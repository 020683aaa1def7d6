// For the VORNGS10 unit tests only: the program run on the report test bed (memory terminal,
// in-memory files with a complete course, the print file in a temporary directory) and the
// members the tests list.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "member_list/member_list.h"
#include "shared/launch.h"
#include "shared/member_file.h"
#include "shared/test_report_bed.h"

namespace member_list::testing {

// |count| members "00011", "00021", ... named "MEMBER 0001", "MEMBER 0002", ...
inline std::vector<shared::MemberRecord> NumberedMembers(int count) {
  std::vector<shared::MemberRecord> members;
  for (int i = 1; i <= count; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", i);
    members.push_back(
        shared::TestMember(std::string(number) + "1", std::string("MEMBER ") + number));
  }
  return members;
}

class TestBed : public shared::ReportTestBed {
 public:
  // Runs VORNGS10 with |switch_list| on the keys scripted so far; returns its return code.
  int Run(const char* switch_list = "(+1+5)") {
    return RunProgram(kProgramName, [&](shared::Program& program) {
      return RunWithPrintDevice(program, shared::Switches::Parse(switch_list), PrintOpener());
    });
  }
  // |format| at the format field, Y at the start prompt and Enter at the pause after "DONE!".
  int RunList(const std::string& format, const char* switch_list = "(+1+5)") {
    terminal().Script(format + "<Enter>Y<Enter><Enter>");
    return Run(switch_list);
  }
};

}  // namespace member_list::testing
