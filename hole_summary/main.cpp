// VORNGS08, the hole summary: wires the command line to its Run.
#include "hole_summary/hole_summary.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, hole_summary::kProgramName, hole_summary::kUsage,
                             hole_summary::Run);
}
