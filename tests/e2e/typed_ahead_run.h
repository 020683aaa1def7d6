// A check shared by the end-to-end tests of the report programs: keys typed ahead of a
// report's run reach its halt check one per check, and none is left over for the end pause.
#pragma once

#include <string>

#include "tests/e2e/pty_harness.h"

namespace e2e {

// How a run ends when |keys| are typed ahead of it.
struct TypedAheadRun {
  const char* keys;     // typed at once with the criteria, e.g. "x1qH"
  const char* end;      // "Job Cancelled!" or "DONE!"
  int end_col;          // where it stands on line 23
  const char* counter;  // line 23 from column 3 as the run left it
  int code;             // the program's return code
};

// Types |criteria| (ending with the start prompt's answer) and the keys of |run| in one go
// into |p|, which shows its criteria screen, and checks the end of the run: the end text,
// the counter, the enter pause's field still empty; then ends the pause with Enter and
// checks the return code.
void CheckTypedAheadRun(PtyProgram& p, const std::string& criteria, const TypedAheadRun& run);

}  // namespace e2e
