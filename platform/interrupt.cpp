// The SIGINT handler behind Interrupted().
#include "platform/interrupt.h"

#include <csignal>

namespace platform {
namespace {

// A volatile sig_atomic_t is the object type a signal handler may set; only NoteInterrupt writes
// it.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int) { interrupted = 1; }

}  // namespace

void CatchInterrupt() {
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls cut off by SIGINT instead of failing them with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

bool Interrupted() { return interrupted != 0; }

}  // namespace platform
