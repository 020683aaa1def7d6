// Handing the process over to another program: the data tool's `menu` command becomes the
// main menu, in its working directory, with the terminal as it is.
#pragma once

#include <string>

namespace platform {

// Makes |dir| the working directory and replaces this process by |program| (a path), with
// no arguments. Returns only when that fails: the reason.
std::string ExecInDirectory(const std::string& dir, const std::string& program);

}  // namespace platform
