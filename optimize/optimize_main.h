// OPTIMIZE's work once started: the command line checked, the data file optimized through
// the platform's optimize, and the record count and file size before and after printed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/file_status.h"
#include "platform/indexed_file_optimize.h"

namespace optimize {

inline constexpr int kOptimized = 0;
inline constexpr int kNotOptimized = 1;      // the file unchanged: missing, in use, damaged
inline constexpr int kCommandLineError = 2;  // unknown flag, no file or more than one

extern const char kUsage[];

// Runs OPTIMIZE with |args| (the arguments after the program name): "FILE" or "--help".
// Progress lines and the summary on |out|, errors on |err|. Returns the exit status.
int RunOptimize(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The summary of the optimize of |file| that ended with |status| and |report|.
std::vector<std::string> SummaryLines(const std::string& file, platform::FileStatus status,
                                      const platform::OptimizeReport& report);

}  // namespace optimize
