// VORNGS02, the round browse and maintenance program: wires the command line to its Run.
#include "round_browse/round_browse.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, round_browse::kProgramName, round_browse::kUsage,
                             round_browse::Run);
}
