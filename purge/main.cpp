// VORNGS12, purge rounds: wires the command line and the archive files to its Run.
#include "platform/record_archive.h"
#include "purge/purge.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, purge::kProgramName, purge::kUsage,
                             [](shared::Program& program, const shared::Switches& switches) {
                               const auto archives = platform::NewDiskRecordArchives();
                               return purge::Run(program, switches, *archives);
                             });
}
