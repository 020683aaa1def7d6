// VORNGS05, the golf course setup program: wires the command line to its Run.
#include "course_setup/course_setup.h"
#include "shared/program_main.h"

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, course_setup::kProgramName, course_setup::kUsage,
                             course_setup::Run);
}
