// VORNGS09, the rounds summary: wires the command line to its Run.
#include "rounds_summary/rounds_summary.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, rounds_summary::kProgramName, rounds_summary::kUsage,
                             rounds_summary::Run);
}
