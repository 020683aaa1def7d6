// The data tool's command line: init, load, dump and demo over the data files of a working
// directory, with its usage text.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/system.h"
#include "platform/text_file.h"

namespace tools {

// What the tool works with; every member must outlive the call.
struct ToolContext {
  platform::IndexedFileStore& store;
  platform::TextFiles& text_files;
  platform::Clock& clock;  // the computer's date: demo's default working date
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

inline constexpr int kToolOk = 0;
inline constexpr int kToolFailed = 1;      // the command could not be done; see stderr
inline constexpr int kToolUsageError = 2;  // unknown command or option

// Runs the command in |args| (the arguments after the program name) and returns the exit
// code. "--help" (or "help") prints the usage on |out|. Output that cannot be written to
// |out| (a full disk, a closed pipe) fails the command: exit code 1, the reason on |err|.
int RunDataTool(const std::vector<std::string>& args, ToolContext& context);

}  // namespace tools
