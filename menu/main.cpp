// VORNGS00, the main menu: wires the real platform to the menu.
#include "menu/menu_program.h"
#include "shared/program_main.h"

namespace {

constexpr char kUsage[] =
    "Usage: VORNGS00\n"
    "The PARSCRIBE main menu. Start it in the working directory that holds GOLFSTAT.DAT,\n"
    "MEMBER.DAT and COURSE.DAT; the other programs are looked for beside it. It checks the\n"
    "installation and the data files, asks for the working date (written to DATE.CTL) and\n"
    "starts the other programs from its menu. Return code: 9 when a check fails or the date\n"
    "is not confirmed, otherwise the result of deleting DATE.CTL on leaving (0).\n";

}  // namespace

int main(int argc, char** argv) {
  return shared::ProgramMain(argc, argv, "VORNGS00", kUsage, menu::Run);
}
