// The criteria walk of the report programs: the fields of a criteria screen entered in
// order with the key handling all reports share, ending with the start prompt; and the
// quit prompt that Esc and F4 lead to.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace shared {

// Key legends of the criteria walks.
inline constexpr std::string_view kLegendPreviousQuit = "F1=PREV-F   F4=QUIT";  // VORNGS07, 13
inline constexpr std::string_view kLegendQuit = "F4=QUIT";                      // VORNGS10

inline constexpr std::string_view kStartReportPrompt = "Start Report?  (Y/N):";
inline constexpr std::string_view kQuitReportPrompt = "Quit Report?  (Y/N):";

// The start and quit prompts of a walk; each answer is entered two columns after its text.
struct WalkPrompts {
  std::string_view start;
  std::string_view quit;
};
inline constexpr WalkPrompts kReportPrompts{kStartReportPrompt, kQuitReportPrompt};

// One criteria field, numbered from 1 in the order of the list.
struct CriteriaField {
  // Makes the entry (the field shows its current value) and returns its key status.
  std::function<platform::KeyStatus()> enter;
  // The field's checks, run when Enter ended the entry. Returns the number of the field
  // entered next: its own number + 1 when they pass; on a failure the check shows its
  // message and pause itself and returns the field to go back to.
  std::function<int()> check;
  // Shows the value again (may be empty): after the checks, or after a function key or the
  // previous-field key before that key is acted on.
  std::function<void()> show;
};

enum class WalkEnd {
  kRun,   // the start prompt was answered Y: run the report
  kQuit,  // the quit prompt was answered Y: end the program
};

// The criteria walk. The criteria screen is painted already; writes |legend| to the message
// line and enters the fields from field 1: Enter runs the field's checks; F1 and the
// previous-field key go back one field (field 1 stays); Esc and F4 lead to the quit prompt
// ("Quit Report?  (Y/N):", entry at line 23 column 24: Y ends the walk, N writes the legend
// and enters the same field again); other function keys enter the same field again. After
// the last field the start prompt ("Start Report?  (Y/N):", entry at line 23 column 25,
// the ending key not examined): Y ends the walk to run the report, N writes the legend and
// goes back to field 1, anything else asks again.
// REQUIRES: |fields| is not empty; the terminal outlives the call.
WalkEnd CriteriaWalk(platform::Terminal& terminal, std::string_view legend,
                     const std::vector<CriteriaField>& fields);
// The same walk with other prompt texts (a program that runs something other than a report).
WalkEnd CriteriaWalk(platform::Terminal& terminal, std::string_view legend,
                     const std::vector<CriteriaField>& fields, const WalkPrompts& prompts);

}  // namespace shared
