// The launch protocol between the menu and its children: the switch list "(+1+5)" a child
// gets as its command-line argument, the launch marker, and the refusal to run.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace shared {

class Program;

// The launch marker: the switch the menu turns on in every child's switch list.
inline constexpr int kLaunchMarker = 5;

// The nine run-time switches 0-8, all off unless the switch list turns them on.
class Switches {
 public:
  Switches() = default;
  // Parses a switch list: "(", then "+" and one digit 0-8 per switch turned on, then ")",
  // with nothing else. Anything else (empty, blanks, other characters, a digit 9, a missing
  // parenthesis) turns every switch off, so a damaged list is refused like a missing one.
  static Switches Parse(std::string_view switch_list);

  bool on(int number) const { return number >= 0 && number < 9 && on_[number]; }
  bool launched() const { return on(kLaunchMarker); }
  // The first of |modes| that is on, when the launch marker is on too; 0 otherwise.
  // VORNGS01: FirstMode({1, 2, 3}) gives its round type.
  int FirstMode(std::initializer_list<int> modes) const;

 private:
  std::array<bool, 9> on_{};
};

// The switch list the menu gives a child: the mode switch (none when 0) and the launch
// marker, e.g. ChildSwitchList(1) == "(+1+5)", ChildSwitchList(0) == "(+5)".
std::string ChildSwitchList(int mode_switch);

// The refusal text of |program_name|, e.g. "ILLEGAL EXECUTION OF VORNGS01.EXE!".
std::string RefusalMessage(std::string_view program_name);

// Refuses to run: clears the screen, rings the bell when |bell|, writes the refusal message
// of |program_name| at line 24 column 1 and stops with return code 9 at once (no wait).
[[noreturn]] void RefuseLaunch(Program& program, std::string_view program_name, bool bell);

}  // namespace shared
