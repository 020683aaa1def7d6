// What every program's main() calls: the command line (--help, unknown options, the switch
// list), the real platform objects, the program's Run, and its return code.
#pragma once

#include <string_view>

#include "shared/launch.h"

namespace shared {

class Program;

// A program's body: runs until the user leaves and returns the return code (a fatal path
// stops inside with Program::Stop).
using RunFunction = int (*)(Program& program, const Switches& switches);

// "--help" prints |usage| to stdout and returns 0; another argument starting with "-" is
// reported on stderr with the usage and gives 9. Otherwise the remaining arguments, joined
// by blanks, are parsed as the switch list, the real terminal (on failure its message goes
// to stderr and the result is 9), indexed-file store, text files, clock and process runner
// are made, and |run|'s return code is returned after every file is closed.
int ProgramMain(int argc, char** argv, std::string_view program_name, std::string_view usage,
                RunFunction run);

}  // namespace shared
