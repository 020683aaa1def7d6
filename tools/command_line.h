// Parsing the arguments of a data tool command (`report`, `menu`) with CLI11: --help and the
// one-line reason of a wrong command line.
#pragma once

#include <memory>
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
// The help formatter of the data tool's CLI11 commands: CLI11's help with every line that
// would pass 79 columns wrapped (a continuation under its description), and without CLI11's
// notes on options that exclude each other.
std::shared_ptr<CLI::Formatter> NarrowFormatter();

std::optional<int> ParseArguments(CLI::App& app, const std::vector<std::string>& args,
                                  ToolContext& context);

}  // namespace tools
