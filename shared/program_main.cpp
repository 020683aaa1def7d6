// The common main(): command line, real platform objects, the program's Run.
#include "shared/program_main.h"

#include <iostream>
#include <memory>
#include <string>

#include "platform/command_runner.h"
#include "platform/indexed_file.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/text_file.h"
#include "shared/program.h"

namespace shared {

// Arguments are checked left to right and the first option decides, so {"-x", "--help"} gives 9
// and {"--help", "-x"} gives 0. Both of these paths return before any platform object is made.
int ProgramMain(int argc, char** argv, std::string_view program_name, std::string_view usage,
                RunFunction run) {
  platform::RestoreChildSignal();
  std::string switch_list;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << usage;
      return 0;
    }
    if (!arg.empty() && arg[0] == '-') {
      std::cerr << program_name << ": unknown option '" << arg << "'\n" << usage;
      return 9;
    }
    // Plain arguments are joined with single blanks, so {"(+5)", "A"} becomes "(+5) A". An empty
    // argument passes the '-' check and still adds a blank.
    if (!switch_list.empty()) switch_list += ' ';
    switch_list += arg;
  }

  std::string error;
  // The terminal is made first, so when it fails the function returns 9 with nothing else created.
  std::unique_ptr<platform::Terminal> terminal = platform::NewCursesTerminal(&error);
  if (terminal == nullptr) {
    std::cerr << program_name << ": " << error << "\n";
    return 9;
  }
  std::unique_ptr<platform::IndexedFileStore> store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<platform::TextFiles> text_files = platform::NewDiskTextFiles();
  std::unique_ptr<platform::Clock> clock = platform::NewSystemClock();
  std::unique_ptr<platform::CommandRunner> runner = platform::NewProcessCommandRunner();
  // Declared after the platform objects, the program is destroyed before them. Its destructor
  // clears the terminal's idle hook, so the terminal must still exist then.
  Program program(program_name, *terminal, *store, *text_files, *clock, runner.get());
  // The return code from run goes through End, which closes the files and shuts down the terminal.
  // A fatal path inside run exits through Stop and never comes back here.
  return program.End(run(program, Switches::Parse(switch_list)));
}

}  // namespace shared
