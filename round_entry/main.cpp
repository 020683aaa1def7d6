// VORNGS01, the round entry program: wires the command line to its Run.
#include "round_entry/round_entry.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, round_entry::kProgramName, round_entry::kUsage,
                             round_entry::Run);
}
