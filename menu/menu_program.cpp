// The menu's start-up sequence, its main loop and its ends.
#include "menu/menu_program.h"

#include <optional>
#include <string>

#include "menu/date_confirmation.h"
#include "menu/main_menu.h"
#include "menu/start_up_checks.h"
#include "shared/control_files.h"
#include "shared/fatal_error.h"
#include "shared/program.h"
#include "shared/start_up.h"

namespace menu {
namespace {

// A farewell at line 1 with a blank line 2, on a cleared screen.
int Farewell(shared::Program& program, std::string_view text,
             int return_code) {
  platform::Terminal& terminal = program.terminal();
  terminal.Clear();
  terminal.Display(1, 1, text);
  terminal.Display(2, 1, std::string(platform::Terminal::kColumns, ' '));
  return program.End(return_code);
}

}  // namespace

int RunMenu(shared::Program& program, const MenuSystem& system) {
  platform::Terminal& terminal = program.terminal();
  terminal.Clear();  // plain: the colours are not read yet
  CheckReport report;
  if (!InstallCheck(terminal, system, &report) || !DataFileCheck(terminal, system, &report)) {
    return program.End(9);  // the report stays on the screen
  }
  shared::ReadColours(program);
  program.KeyboardSetUp();
  PaintTitleBox(terminal, program.colours());
  platform::FileStatus written;
  const std::optional<std::string> date =
      ConfirmWorkingDate(terminal, program.clock(), program.text_files(), &written);
  if (!date) return Farewell(program, "Come Back Soon!", 9);
  // DATE.CTL is replaced as a whole: after a failed write an earlier DATE.CTL still reads
  // back well, and every program would run on its date instead of the one confirmed. The
  // failed write is told as such, before the read back could call it a read error.
  if (!written.exact_ok()) shared::FatalStartUpError(program, shared::kDateWriteError, written);
  shared::ReadWorkingDate(program);

  PaintMainMenu(terminal, program.colours(), program.working_date());
  SelectionLoop(program, system);

  const int deleted = system.delete_file(std::string(shared::kDateControlFile));
  return Farewell(program, "Knock'em Stiff!", deleted);
}

int Run(shared::Program& program, const shared::Switches& /*switches*/) {
  return RunMenu(program, RealMenuSystem());
}

}  // namespace menu
