// VORNGS11, the billing report and summary: wires the command line to its Run.
#include "billing/billing.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, billing::kProgramName, billing::kUsage, billing::Run);
}
