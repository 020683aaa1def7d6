// VORNGS13, the system analysis: wires the command line to its Run.
#include "analysis/analysis.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, analysis::kProgramName, analysis::kUsage, analysis::Run);
}
