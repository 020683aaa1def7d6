// The end of a command's standard output.
#include "tools/standard_output.h"

#include <errno.h>

#include <cstring>

#include "tools/data_tool.h"

namespace tools {

std::string WriteFailureReason() {
  // A zero errno, where the stream failed without a system error, gives the generic text.
  return errno != 0 ? std::strerror(errno) : "write error";
}

int FinishOutput(int code, std::ostream& out, std::ostream& err) {
  if (out) {
    // errno is cleared so that a failure of this flush reports its own cause, not an older one.
    errno = 0;
    out.flush();
    if (out) return code;
  }
  err << "parscribe: cannot write standard output: " << WriteFailureReason() << "\n";
  // A successful code becomes a failure; a code that already failed, such as 2, is kept.
  return code == kToolOk ? kToolFailed : code;
}

}  // namespace tools
