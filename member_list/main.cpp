// VORNGS10, the member list: wires the command line to its Run.
#include "member_list/member_list.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, member_list::kProgramName, member_list::kUsage,
                             member_list::Run);
}
