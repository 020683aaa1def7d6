// The menu's title box and the confirmation of the working date: the computer's date is
// shown, the user accepts it or types another, and the confirmed date goes to DATE.CTL.
#pragma once

#include <optional>
#include <string>

#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/text_file.h"
#include "shared/control_files.h"

namespace menu {

// Colour clear, then the emphasised title box at lines 2 to 4, columns 18 to 63.
void PaintTitleBox(platform::Terminal& terminal, const shared::ColourSet& colours);

// The date confirmation below the title box. Returns the confirmed date (MMDDYYYY), after
// writing it to DATE.CTL, or nullopt when the user left with Esc or F4 (DATE.CTL untouched).
// A failing write is not reported here; its status goes to |*write_status| when given.
// DATE.CTL is replaced as a whole, so after a failed write an earlier DATE.CTL may still
// read back well: the caller has to act on the status.
std::optional<std::string> ConfirmWorkingDate(platform::Terminal& terminal, platform::Clock& clock,
                                              platform::TextFiles& text_files,
                                              platform::FileStatus* write_status = nullptr);

}  // namespace menu
