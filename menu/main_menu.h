// The main menu: its options (letter, text, place, what it does), painting it, and the
// selection loop that starts children and index rebuilds until the user chooses Z.
#pragma once

#include <span>
#include <string_view>

#include "menu/menu_system.h"
#include "platform/terminal.h"
#include "shared/control_files.h"

namespace shared {
class Program;
}

namespace menu {

enum class OptionAction {
  kStartChild,    // start |program| with |mode_switch| (0: none) and the launch marker
  kRebuildIndex,  // index rebuild of |data_file| with |key_spec|
  kOptimizeFile,  // OPTIMIZE of |data_file|
  kNotAvailable,  // its program is not part of this system
  kLeave,         // Z
};

struct MenuOption {
  char letter;  // upper case
  int line;
  int col;
  std::string_view text;  // e.g. "A) Add Front-9 Rounds"
  OptionAction action;
  std::string_view program = {};  // kStartChild
  int mode_switch = 0;
  bool reread_colours = false;    // the colour program may have changed COLOR.CTL
  std::string_view data_file = {};  // kRebuildIndex, kOptimizeFile
  std::string_view key_spec = {};
};

// Every option of the menu, A to X and Z.
std::span<const MenuOption> MenuOptions();

// The option of |letter| (either case), or nullptr when none has it.
const MenuOption* FindOption(char letter);

// Colour clear, the header box with |working_date| (MMDDYYYY), the group headings and
// option texts, "ENTER A SELECTION:" and the copyright notice.
void PaintMainMenu(platform::Terminal& terminal, const shared::ColourSet& colours,
                   std::string_view working_date);

// Takes option letters at line 24 column 21 and carries them out, painting the menu again
// after each child or rebuild, until Z or z. REQUIRES: the menu is painted and the program
// has a command runner.
void SelectionLoop(shared::Program& program, const MenuSystem& system);

}  // namespace menu
