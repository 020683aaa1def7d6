// The file utilities the menu runs: index recovery (options N, O and P, REBUILD) and the
// optimize of a data file (G and M, OPTIMIZE). After a confirmation the screen is cleared,
// the utility works on one data file, and a pause keeps its output readable.
#pragma once

#include "menu/main_menu.h"
#include "menu/menu_system.h"

namespace shared {
class Program;
}

namespace menu {

// Marks |option| with "->" at column 27 of its line and asks " Run this Utility?  (Y/N):"
// at line 24 until the answer is Y or N (either case). On Y runs "CLS", REBUILD with the
// option's data file and key specification (in the working directory), and "PAUSE", with
// the terminal handed over. The caller paints the menu again in both cases.
// REQUIRES: option.action is kRebuildIndex and the program has a command runner.
void RecoverIndex(shared::Program& program, const MenuSystem& system, const MenuOption& option);

// The same confirmation, then "CLS", OPTIMIZE with the option's data file and "PAUSE".
// REQUIRES: option.action is kOptimizeFile and the program has a command runner.
void OptimizeFile(shared::Program& program, const MenuSystem& system, const MenuOption& option);

}  // namespace menu
