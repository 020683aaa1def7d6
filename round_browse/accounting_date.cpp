// The accounting date box.
#include "round_browse/accounting_date.h"

#include <string>

#include "platform/field_entry.h"
#include "round_browse/browse_screen.h"
#include "round_browse/rewrite_round.h"
#include "shared/clock_pause.h"
#include "shared/date_check.h"
#include "shared/screen_frame.h"

namespace round_browse {
namespace {

// Asks in the box until a valid date is entered, stores it in the round and shows it.
void AskDate(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  for (;;) {
    shared::ShowMessage(terminal, "");
    terminal.Display(13, 33, "ACCOUNTING DATE");
    terminal.Display(17, 30, "For Billing Purposes");
    std::string entry = shared::StoredToEntry(context.round.accounting_date);
    const platform::KeyStatus key = platform::AcceptField(
        terminal, {15, 36, 8, platform::FieldKind::kText, true}, &entry);
    // There is no way out of the box but a valid date.
    if (!key.enter()) continue;
    if (shared::DateCheck(terminal, entry) != shared::kDateValid) continue;
    context.round.accounting_date = shared::EntryToStored(entry);
    terminal.Display(15, 35, shared::EntryToDisplay(entry), true);
    shared::EnterPause(terminal);
    return;
  }
}

}  // namespace

void ChangeAccountingDate(BrowseContext& context) {
  if (RefuseIfDeleted(context)) return;
  platform::Terminal& terminal = context.program.terminal();
  const std::string remembered = context.round.accounting_date;
  const platform::ScreenImage saved = terminal.SaveScreen();
  shared::DrawPromptBox(terminal);
  AskDate(context);
  terminal.RestoreScreen(saved);
  if (context.round.accounting_date == remembered) {
    shared::ShowMessage(terminal, kNoChange);
    shared::ClockPause(context.program);
  } else {
    RewriteRound(context);
  }
  shared::ShowMessage(terminal, kBrowseLegend);
}

}  // namespace round_browse
