// The main menu's option table, its painting and the selection loop.
#include "menu/main_menu.h"

#include <array>
#include <string>

#include "menu/commands.h"
#include "menu/index_recovery.h"
#include "shared/clock_pause.h"
#include "shared/date_check.h"
#include "shared/program.h"
#include "shared/record_text.h"
#include "shared/screen_frame.h"
#include "shared/start_up.h"

namespace menu {
namespace {

using enum OptionAction;

constexpr std::array<MenuOption, 25> kOptions = {{
    {'A', 8, 2, "A) Add Front-9 Rounds", kStartChild, "VORNGS01", 1},
    {'B', 9, 2, "B) Add Back-9 Rounds", kStartChild, "VORNGS01", 2},
    {'C', 10, 2, "C) Add 18-Hole Rounds", kStartChild, "VORNGS01", 3},
    {'D', 11, 2, "D) List Rounds Added", kStartChild, "VORNGS03"},
    {'E', 12, 2, "E) Browse Rounds", kStartChild, "VORNGS02"},
    {'F', 13, 2, "F) Purge Rounds", kStartChild, "VORNGS12"},
    {'G', 14, 2, "G) Optimize Rounds", kOptimizeFile, {}, 0, false, "GOLFSTAT.DAT"},
    {'H', 18, 2, "H) Golf Course Setup", kStartChild, "VORNGS05"},
    {'I', 19, 2, "I) Set Screen Colors", kStartChild, "VORNGS06", 0, true},
    {'J', 8, 30, "J) Add Members", kStartChild, "VORNGS04", 1},
    {'K', 9, 30, "K) Browse Members By ID", kStartChild, "VORNGS04", 2},
    {'L', 10, 30, "L) Browse Members By Name", kStartChild, "VORNGS04", 3},
    {'M', 11, 30, "M) Optimize Members", kOptimizeFile, {}, 0, false, "MEMBER.DAT"},
    {'N', 15, 30, "N) Rebuild GOLFSTAT Index", kRebuildIndex, {}, 0, false, "GOLFSTAT.DAT",
     "1+16:6+8d:1+4,5+1,17+8d:17+8d"},
    {'O', 16, 30, "O) Rebuild MEMBER Index", kRebuildIndex, {}, 0, false, "MEMBER.DAT",
     "1+5:6+30d"},
    {'P', 17, 30, "P) Rebuild COURSE Index", kRebuildIndex, {}, 0, false, "COURSE.DAT", "1+1"},
    {'Q', 8, 58, "Q) Rounds Detailed", kStartChild, "VORNGS07"},
    {'R', 9, 58, "R) Hole Summary", kStartChild, "VORNGS08"},
    {'S', 10, 58, "S) Rounds Summary", kStartChild, "VORNGS09"},
    {'T', 14, 58, "T) Member List By ID", kStartChild, "VORNGS10", 1},
    {'U', 15, 58, "U) Member List By Name", kStartChild, "VORNGS10", 2},
    {'V', 19, 58, "V) Billing Report", kStartChild, "VORNGS11", 1},
    {'W', 20, 58, "W) Billing Summary", kStartChild, "VORNGS11", 2},
    {'X', 21, 58, "X) System Analysis", kStartChild, "VORNGS13"},
    {'Z', 22, 30, "Z) Exit To DOS", kLeave},
}};

// A group title painted emphasised at its line and column; it cannot be selected.
struct Heading {
  int line;
  int col;
  std::string_view text;
};

constexpr Heading kHeadings[] = {
    {6, 2, "Golf Round Maintenance"}, {6, 30, "Member Maintenance"},
    {6, 58, "Golf Round Reports"},    {12, 58, "Member Reports"},
    {13, 30, "File Index Recovery"},  {16, 2, "Setup Options"},
    {17, 58, "Misc. Reports"},        {20, 30, "Log Off System"},
};

constexpr int kSelectionLine = 24;
constexpr int kSelectionCol = 21;
// Rejection messages and the rewritten prompt are both padded to this width from column 1, so each
// fully covers the other.
constexpr int kRejectionWidth = 40;

// Empty when |count| is zero or negative.
std::string Repeat(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// The header box at lines 2 to 4, columns 2 to 79, emphasised.
void PaintHeaderBox(platform::Terminal& terminal, std::string_view working_date) {
  // " ╔", 74 bars and "╗ " make 78 columns, filling columns 2 to 79.
  terminal.Display(2, 2, " ╔" + Repeat("═", 74) + "╗ ", true);
  // Blanks the whole row first, so nothing from an earlier screen shows between the header's
  // pieces.
  terminal.Display(3, 2, std::string(78, ' '), true);
  terminal.Display(3, 3, "║", true);
  terminal.Display(3, 5, "Date:", true);
  terminal.Display(3, 11, shared::EntryToDisplay(working_date), true);
  terminal.Display(3, 35, "PARSCRIBE", true);
  terminal.Display(3, 66, "Release 1.0", true);
  terminal.Display(3, 78, "║", true);
  terminal.Display(4, 2, " ╚" + Repeat("═", 74) + "╝ ", true);
}

// A selection the menu cannot carry out: the bell, |message| over the prompt line for a
// moment, then the prompt again; the menu itself stays as it is.
void RejectSelection(shared::Program& program, std::string_view message) {
  platform::Terminal& terminal = program.terminal();
  terminal.Bell();
  terminal.Display(kSelectionLine, 1, shared::PadTo(message, kRejectionWidth));
  shared::ClockPause(program);
  // Over the whole field, so that no end of a longer message is left beside the prompt.
  terminal.Display(kSelectionLine, 1, shared::PadTo(" ENTER A SELECTION:", kRejectionWidth));
}

}  // namespace

// The table in its own order: A to X, then Z.
std::span<const MenuOption> MenuOptions() { return kOptions; }

// Folds only ASCII a to z to upper case and compares other characters as they are. The linear
// search returns the single entry with that letter. For example, 'y' becomes 'Y', which no entry
// has.
const MenuOption* FindOption(char letter) {
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A')
                                                      : letter;
  for (const MenuOption& option : kOptions) {
    if (option.letter == upper) return &option;
  }
  return nullptr;
}

// The colour clear comes first, so every later Display lands on the cleared screen in |colours|.
void PaintMainMenu(platform::Terminal& terminal, const shared::ColourSet& colours,
                   std::string_view working_date) {
  shared::ColourClear(terminal, colours);
  PaintHeaderBox(terminal, working_date);
  for (const Heading& heading : kHeadings) {
    terminal.Display(heading.line, heading.col, heading.text, true);
  }
  for (const MenuOption& option : kOptions) {
    terminal.Display(option.line, option.col, option.text);
  }
  terminal.Display(kSelectionLine, 2, "ENTER A SELECTION:");
  terminal.Display(23, 51, "(C) 2026 PARSCRIBE", true);
  terminal.Display(24, 51, "All Rights Reserved", true);
}

// Each pass reads one letter and carries it out. Rejections go back to the entry without
// repainting. Z returns. Every other action falls through to a full repaint before the next entry.
void SelectionLoop(shared::Program& program, const MenuSystem& system) {
  platform::Terminal& terminal = program.terminal();
  for (;;) {
    // Function keys end the entry with the letter still blank, which is no option.
    const char letter = shared::OneCharacterEntry(terminal, kSelectionLine, kSelectionCol);
    // Digits, blanks, Y and the blank left by a function key all yield nullptr here.
    const MenuOption* option = FindOption(letter);
    if (option == nullptr) {
      RejectSelection(program, " Invalid Option!");
      continue;
    }
    switch (option->action) {
      case kLeave:
        return;
      case kNotAvailable:
        RejectSelection(program, " Option Not Available!");
        continue;
      case kStartChild:
        // One command line from ChildCommand, built from the installation directory, the option's
        // program and its mode switch.
        RunHandedOver(terminal, program.runner(),
                      {ChildCommand(system.installation_dir, option->program,
                                    option->mode_switch)});
        // Reading the colours again before the repaint below lets a change made by the colour
        // program show at once.
        if (option->reread_colours) shared::ReadColours(program);
        break;
      case kRebuildIndex:
        RecoverIndex(program, system, *option);
        break;
      case kOptimizeFile:
        OptimizeFile(program, system, *option);
        break;
    }
    // Repainting also clears the marker and the question left on screen by the file utilities.
    PaintMainMenu(terminal, program.colours(), program.working_date());
  }
}

}  // namespace menu
