// The switch list parser and builder, and the refusal to run.
#include "shared/launch.h"

#include "shared/program.h"

namespace shared {

// Any malformed piece returns a default Switches with every switch off, including switches already
// set, so "(+1+9)" turns on nothing rather than just switch 1.
Switches Switches::Parse(std::string_view switch_list) {
  Switches parsed;
  // The parentheses are checked before the body, so "()" passes with an empty body and gives no
  // switches on.
  if (switch_list.size() < 2 || switch_list.front() != '(' || switch_list.back() != ')') {
    return {};
  }
  std::string_view body = switch_list.substr(1, switch_list.size() - 2);
  while (!body.empty()) {
    // The body is read in pairs of "+" and one digit, so "(+15)" fails: after "+1" only "5" is
    // left, which is shorter than a pair.
    if (body.size() < 2 || body[0] != '+' || body[1] < '0' || body[1] > '8') return {};
    // A repeated digit sets the same flag again, so "(+5+5)" reads like "(+5)".
    parsed.on_[static_cast<size_t>(body[1] - '0')] = true;
    body.remove_prefix(2);
  }
  return parsed;
}

// The order of |modes| decides which one wins: "(+2+3+5)" with {1, 2, 3} gives 2.
int Switches::FirstMode(std::initializer_list<int> modes) const {
  if (!launched()) return 0;
  for (int mode : modes) {
    if (on(mode)) return mode;
  }
  return 0;
}

std::string ChildSwitchList(int mode_switch) {
  std::string list = "(";
  // A mode of zero or below adds nothing; a mode above 8 gives a list such as "(+9+5)", which
  // Parse refuses as a whole.
  if (mode_switch > 0) list += "+" + std::to_string(mode_switch);
  return list + "+" + std::to_string(kLaunchMarker) + ")";
}

std::string RefusalMessage(std::string_view program_name) {
  return "ILLEGAL EXECUTION OF " + std::string(program_name) + ".EXE!";
}

void RefuseLaunch(Program& program, std::string_view program_name, bool bell) {
  platform::Terminal& terminal = program.terminal();
  terminal.Clear();
  if (bell) terminal.Bell();
  terminal.Display(24, 1, RefusalMessage(program_name));
  program.Stop(9);
}

}  // namespace shared
