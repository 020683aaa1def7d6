// Standard output of the data tool's commands: output that could not be written is a failed
// command, never a quiet success.
#pragma once

#include <ostream>
#include <string>

namespace tools {

// Why the last write failed, from errno: e.g. "No space left on device".
std::string WriteFailureReason();

// Flushes |out| at the end of a command that returned |code|. When this flush or an earlier
// write to |out| failed, "parscribe: cannot write standard output: <reason>" goes to |err|
// and the result is 1 (a failed command), unless |code| was a failure already; otherwise
// the result is |code|.
int FinishOutput(int code, std::ostream& out, std::ostream& err);

}  // namespace tools
