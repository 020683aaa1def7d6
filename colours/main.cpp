// VORNGS06, the colour selection program: wires the command line to its Run.
#include "colours/colour_selection.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, colours::kProgramName, colours::kUsage, colours::Run);
}
