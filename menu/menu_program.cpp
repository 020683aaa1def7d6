// The menu's start-up sequence, its main loop and its ends.
#include "menu/menu_program.h"

#include <optional>
#include <string>

#include "menu/date_confirmation.h"
#include "menu/main_menu.h"
#include "menu/start_up_checks.h"
#include "shared/control_files.h"
#include "shared/program.h"
#include "shared/start_up.h"

namespace menu {
namespace {

// Ends on a screen whose lines 1 to |last_line| are for the user to read afterwards: the
// terminal is given back and those lines are written out again, because the full-screen
// view vanishes with the program on most terminals.
int EndShowing(shared::Program& program, const MenuSystem& system, int last_line,
               int return_code) {
  std::string text;
  for (int line = 1; line <= last_line; ++line) {
    std::string row = program.terminal().TextAt(line, 1, platform::Terminal::kColumns);
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + "\n";
  }
  program.End(return_code);
  if (system.after_screen != nullptr) *system.after_screen << text << std::flush;
  return return_code;
}

// A farewell at line 1 with a blank line 2, on a cleared screen.
int Farewell(shared::Program& program, const MenuSystem& system, std::string_view text,
             int return_code) {
  platform::Terminal& terminal = program.terminal();
  terminal.Clear();
  terminal.Display(1, 1, text);
  terminal.Display(2, 1, std::string(platform::Terminal::kColumns, ' '));
  return EndShowing(program, system, 1, return_code);
}

}  // namespace

int RunMenu(shared::Program& program, const MenuSystem& system) {
  platform::Terminal& terminal = program.terminal();
  terminal.Clear();  // plain: the colours are not read yet
  CheckReport report;
  if (!InstallCheck(terminal, system, &report) || !DataFileCheck(terminal, system, &report)) {
    return EndShowing(program, system, report.line, 9);
  }
  shared::ReadColours(program);
  program.KeyboardSetUp();
  PaintTitleBox(terminal, program.colours());
  const std::optional<std::string> date =
      ConfirmWorkingDate(terminal, program.clock(), program.text_files());
  if (!date) return Farewell(program, system, "Come Back Soon!", 9);
  shared::ReadWorkingDate(program);

  PaintMainMenu(terminal, program.colours(), program.working_date());
  SelectionLoop(program, system);

  const int deleted = system.delete_file(std::string(shared::kDateControlFile));
  return Farewell(program, system, "Knock'em Stiff!", deleted);
}

int Run(shared::Program& program, const shared::Switches& /*switches*/) {
  return RunMenu(program, RealMenuSystem());
}

}  // namespace menu
