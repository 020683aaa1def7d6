// The command line of REBUILD: "REBUILD //q FILE /k:KEYSPEC /i /v /e", as the main menu
// gives it, with what each flag means here.
#pragma once

#include <string>
#include <vector>

#include "platform/key_spec.h"

namespace rebuild {

struct RebuildCommand {
  std::string file;        // the indexed file, e.g. "GOLFSTAT.DAT"
  platform::KeySpec spec;  // /k:KEYSPEC, the keys to build (primary key first)
  bool quiet = false;      // //q: only the summary, no progress lines
  bool rebuild = false;    // /i: rebuild the indexes; without it the file is only checked
  bool verify = false;     // /v: read the rebuilt file by every key before it replaces the old
  bool set_aside = false;  // /e: records that cannot be placed go to a side file and a
                           // damaged file is salvaged; without it REBUILD stops instead
  bool help = false;       // --help
};

// Parses the arguments after the program name. Flags may come in any order, in upper or
// lower case. Returns "" with |*command| filled, or why the command line is wrong (an
// unknown flag, no file, no or a malformed key specification).
std::string ParseCommandLine(const std::vector<std::string>& args, RebuildCommand* command);

// The usage text of --help: the command line and what every flag means.
extern const char kUsage[];

}  // namespace rebuild
