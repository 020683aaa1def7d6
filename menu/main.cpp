// VORNGS00, the main menu: wires the real platform to the menu.
#include "menu/menu_program.h"
#include "shared/program_main.h"

namespace {

// Usage text handed to ProgramMain. The e2e test sees it printed for --help with return code 0.
constexpr char kUsage[] =
    "Usage: VORNGS00\n"
    "The PARSCRIBE main menu. Start it in the working directory that holds\n"
    "GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT; the other programs are looked for\n"
    "beside it. It checks the installation and the data files, asks for the working\n"
    "date (written to DATE.CTL) and starts the other programs from its menu. Return\n"
    "code: 9 when a check fails or the date is not confirmed, otherwise the result\n"
    "of deleting DATE.CTL on leaving (0).\n";

}  // namespace

// ProgramMain gets the program name, the usage and menu::Run, and its result is the process's
// return code.
int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, "VORNGS00", kUsage, menu::Run);
}
