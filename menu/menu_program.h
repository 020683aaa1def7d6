// VORNGS00 from start to end: the start-up checks, the working date, the main menu, and
// the two ways out ("Come Back Soon!" from the date, "Knock'em Stiff!" through Z).
#pragma once

#include "menu/menu_system.h"
#include "shared/launch.h"

namespace shared {
class Program;
}

namespace menu {

// Runs the menu with |system|'s services; returns the return code: 9 when a check fails or
// the user leaves the date confirmation, otherwise the result of deleting DATE.CTL at Z.
// A DATE.CTL that cannot be written after the confirmation stops the program with the
// fatal "DATE WRITE ERROR = ", one that cannot be read back with "DATE READ ERROR = "
// (return code 9 both). REQUIRES: the program has a command runner.
int RunMenu(shared::Program& program, const MenuSystem& system);

// The program's body for program_main: RunMenu on the real system. The switch list is not
// used; the menu is started by hand.
int Run(shared::Program& program, const shared::Switches& switches);

}  // namespace menu
