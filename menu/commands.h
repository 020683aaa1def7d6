// The command lines the menu hands to the run command facility (children with their switch
// list, index rebuilds) and running them with the terminal handed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/command_runner.h"
#include "platform/terminal.h"

namespace menu {

using CommandLine = std::vector<std::string>;  // argv: program path, then its arguments

// {<dir>/<program>, switch list with |mode_switch| (none when 0) and the launch marker},
// e.g. {"/opt/parscribe/VORNGS01", "(+1+5)"}.
CommandLine ChildCommand(std::string_view installation_dir, std::string_view program,
                         int mode_switch);

// {<dir>/REBUILD, "//q", |data_file|, "/k:" + |key_spec|, "/i", "/v", "/e"}.
CommandLine RebuildCommand(std::string_view installation_dir, std::string_view data_file,
                           std::string_view key_spec);

// {<dir>/OPTIMIZE, |data_file|}.
CommandLine OptimizeCommand(std::string_view installation_dir, std::string_view data_file);

// Hands the terminal over, runs |commands| one after another (their results are not
// looked at) and takes the terminal back; the caller repaints.
void RunHandedOver(platform::Terminal& terminal, platform::CommandRunner& runner,
                   const std::vector<CommandLine>& commands);

}  // namespace menu
