// An interrupt (Ctrl-C, SIGINT) noted instead of ending the process, for a run from the
// command line that stops between two records with its cancel line.
#pragma once

namespace platform {

// From now on SIGINT sets the interrupt flag instead of ending the process.
void CatchInterrupt();
// True once SIGINT came after CatchInterrupt.
bool Interrupted();

}  // namespace platform
