// `parscribe menu [DIR]`: starts the main menu VORNGS00 of this installation with DIR as the
// working directory (default $PARSCRIBE_HOME, else ~/parscribe), making the directory and
// empty data files there on first use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/data_tool.h"

namespace tools {

// The working directory of `parscribe menu`: |dir_argument| when given, else
// |parscribe_home| when set and not empty, else |home|/parscribe; nullopt when none of them
// is known.
std::optional<std::string> MenuWorkingDirectory(const std::optional<std::string>& dir_argument,
                                                const char* parscribe_home, const char* home);

// The main menu of this installation, found from the directory of the running data tool
// (|tool_dir|, without a trailing '/'): beside it (the build folder's bin) or in
// ../lib/parscribe (an installation: P/bin/parscribe and P/lib/parscribe/VORNGS00). Never
// looked up through PATH. nullopt when neither holds VORNGS00.
std::optional<std::string> FindMenuProgram(const std::string& tool_dir);

// Makes |dir| (and its parents) when missing and, when none of GOLFSTAT.DAT, MEMBER.DAT and
// COURSE.DAT is there, creates them empty with the line "Created empty data files in DIR
// (set up the course with option H first)." on |out|. True when the directory is ready;
// otherwise the reason on |err|.
bool PrepareWorkingDirectory(platform::IndexedFileStore& store, const std::string& dir,
                             std::ostream& out, std::ostream& err);

// Runs `parscribe menu` with |args| (the arguments after "menu"): prepares the working
// directory and replaces this process by the menu. Returns only on failure or for --help:
// 0 after the help, 1 with the reason on stderr, 2 for a wrong command line.
int RunMenuCommand(const std::vector<std::string>& args, ToolContext& context);

// The help text of `parscribe menu`.
std::string MenuHelp();

}  // namespace tools
