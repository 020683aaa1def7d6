// VORNGS04, the member maintenance program: wires the command line to its Run.
#include "members/member_program.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, members::kProgramName, members::kUsage, members::Run);
}
