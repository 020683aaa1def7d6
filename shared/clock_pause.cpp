// The clock pause with the screen shown first.
#include "shared/clock_pause.h"

#include "shared/program.h"

namespace shared {

void ClockPause(Program& program) {
  // The pause reads no key, so the commit made before every key wait would come only after
  // the message ("Member Added!") had been read: commit first, then show it.
  program.CommitBeforeWait();
  // The terminal shows what was written only when it waits for a key; the pause reads none.
  program.terminal().Flush();
  program.clock().Pause();
}

}  // namespace shared
