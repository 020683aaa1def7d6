// REBUILD's work once started: the command line checked, the indexed file rebuilt (or
// checked) through the platform's rebuild, and what was done printed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace rebuild {

inline constexpr int kRebuilt = 0;           // rebuilt, or checked and sound
inline constexpr int kNotRebuilt = 1;        // failed with the file unchanged, or needs a rebuild
inline constexpr int kCommandLineError = 2;  // unknown flag, no file, bad key specification

// Runs REBUILD with |args| (the arguments after the program name): progress lines and the
// summary on |out|, errors on |err|. Returns the exit status.
int RunRebuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rebuild
