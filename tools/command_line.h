// Parsing the arguments of a data tool command (`report`, `menu`) with CLI11: --help and the
// one-line reason of a wrong command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/data_tool.h"

namespace tools {

// Parses |args| (the arguments after the command) with |app|. nullopt when the command goes
// on; otherwise its exit status: kToolOk after --help (on stdout the help of the subcommand
// named before it, or of |app| with every subcommand and its options), kToolUsageError with "<app name>: <reason>" as one line on
// stderr.
std::optional<int> ParseArguments(CLI::App& app, const std::vector<std::string>& args,
                                  ToolContext& context);

}  // namespace tools
