// VORNGS07, the golf round detail report: wires the command line to its Run.
#include "detail_report/detail_report.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, detail_report::kProgramName, detail_report::kUsage,
                             detail_report::Run);
}
