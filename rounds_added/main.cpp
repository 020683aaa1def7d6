// VORNGS03, the list of rounds added: wires the command line to its Run.
#include "rounds_added/rounds_added.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, rounds_added::kProgramName, rounds_added::kUsage,
                             rounds_added::Run);
}
