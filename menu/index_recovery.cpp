// Options N, O, P and G, M: the confirmation and the three commands of a file utility.
#include "menu/index_recovery.h"

#include <utility>

#include "menu/commands.h"
#include "shared/program.h"
#include "shared/record_text.h"
#include "shared/screen_frame.h"

namespace menu {
namespace {

// Asks until the answer is Y or N; true for Y.
bool RunThisUtility(platform::Terminal& terminal) {
  for (;;) {
    terminal.Display(24, 1, shared::PadTo(" Run this Utility?  (Y/N):", 40));
    const char answer = shared::OneCharacterEntry(terminal, 24, 27);
    if (answer == 'Y' || answer == 'y') return true;
    if (answer == 'N' || answer == 'n') return false;
  }
}

// Points at |option|: "->" three columns before its text, or for an option of the first
// column, where nothing fits before it, "<-" one blank after its text.
void MarkOption(platform::Terminal& terminal, const MenuOption& option) {
  if (option.col > 3) {
    terminal.Display(option.line, option.col - 3, "->");
  } else {
    terminal.Display(option.line, option.col + static_cast<int>(option.text.size()) + 1, "<-");
  }
}

// The mark beside |option|, the confirmation, and on Y "CLS", |utility| and "PAUSE".
void RunUtility(shared::Program& program, const MenuOption& option, CommandLine utility) {
  platform::Terminal& terminal = program.terminal();
  MarkOption(terminal, option);
  if (!RunThisUtility(terminal)) return;
  RunHandedOver(terminal, program.runner(), {{"CLS"}, std::move(utility), {"PAUSE"}});
}

}  // namespace

void RecoverIndex(shared::Program& program, const MenuSystem& system, const MenuOption& option) {
  RunUtility(program, option,
             RebuildCommand(system.installation_dir, option.data_file, option.key_spec));
}

void OptimizeFile(shared::Program& program, const MenuSystem& system, const MenuOption& option) {
  RunUtility(program, option, OptimizeCommand(system.installation_dir, option.data_file));
}

}  // namespace menu
