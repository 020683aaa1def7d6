// Options N, O, P: the confirmation and the three commands of an index rebuild.
#include "menu/index_recovery.h"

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

}  // namespace

void RecoverIndex(shared::Program& program, const MenuSystem& system, const MenuOption& option) {
  platform::Terminal& terminal = program.terminal();
  terminal.Display(option.line, 27, "->");
  if (!RunThisUtility(terminal)) return;
  RunHandedOver(terminal, program.runner(),
                {{"CLS"},
                 RebuildCommand(system.installation_dir, option.data_file, option.key_spec),
                 {"PAUSE"}});
}

}  // namespace menu
