// The title box and the working date confirmation of the menu's start.
#include "menu/date_confirmation.h"

#include "platform/field_entry.h"
#include "shared/date_check.h"
#include "shared/screen_frame.h"

namespace menu {
namespace {

constexpr int kDateLine = 15;
constexpr int kDateDisplayCol = 35;  // MM/DD/YYYY once confirmed; blanked before each entry
constexpr platform::Field kDateField{kDateLine, 36, 8, platform::FieldKind::kText, true};

std::string Repeat(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// Asks "Date Okay? (Y/N):" until the answer is Y or N (either case); true for Y.
bool DateOkay(platform::Terminal& terminal) {
  for (;;) {
    shared::ShowMessage(terminal, "Date Okay? (Y/N):");
    const char answer = shared::OneCharacterEntry(terminal, shared::kMessageLine, 21);
    if (answer == 'Y' || answer == 'y') return true;
    if (answer == 'N' || answer == 'n') return false;
  }
}

}  // namespace

void PaintTitleBox(platform::Terminal& terminal, const shared::ColourSet& colours) {
  shared::ColourClear(terminal, colours);
  constexpr std::string_view kTitle = "PARSCRIBE  Rel. 1.0";
  constexpr int kInside = 44;
  const int left = (kInside - static_cast<int>(kTitle.size())) / 2;
  const int right = kInside - left - static_cast<int>(kTitle.size());
  terminal.Display(2, 18, "╔" + Repeat("═", kInside) + "╗", true);
  terminal.Display(3, 18,
                   "║" + std::string(left, ' ') + std::string(kTitle) + std::string(right, ' ') + "║",
                   true);
  terminal.Display(4, 18, "╚" + Repeat("═", kInside) + "╝", true);
}

std::optional<std::string> ConfirmWorkingDate(platform::Terminal& terminal, platform::Clock& clock,
                                              platform::TextFiles& text_files,
                                              platform::FileStatus* write_status) {
  const std::string system_date = shared::SystemToEntry(clock.SystemDateYYMMDD());
  std::string date = system_date;
  terminal.Display(6, 31, "DOS System Date is:");
  terminal.Display(7, 35, shared::EntryToDisplay(system_date), true);
  shared::DrawPromptBox(terminal);
  terminal.Display(13, 33, "Enter New Date,");
  terminal.Display(17, 30, "or Accept Date Shown");

  for (;;) {
    shared::ShowMessage(terminal, "Press <ESC> or <F4> to Quit");
    terminal.Display(kDateLine, kDateDisplayCol, std::string(10, ' '));
    const platform::KeyStatus key = platform::AcceptField(terminal, kDateField, &date);
    if (!key.enter()) {
      // Function keys other than Esc and F4 leave the field as it was typed.
      if (key.esc() || key.function(4)) return std::nullopt;
      continue;
    }
    if (shared::DateCheck(terminal, date) != shared::kDateValid) {
      date = system_date;
      continue;
    }
    terminal.Display(kDateLine, kDateDisplayCol, shared::EntryToDisplay(date), true);
    if (!DateOkay(terminal)) continue;  // N: the typed date stays in the field
    const platform::FileStatus written = shared::WriteWorkingDateFile(text_files, date);
    if (write_status != nullptr) *write_status = written;
    return date;
  }
}

}  // namespace menu
