// The menu's unit test fixture: the program context on the memory terminal, text files and
// clock in memory, a runner that records the command lines it gets, and menu services over
// a set of existing file names.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "menu/commands.h"
#include "menu/main_menu.h"
#include "menu/menu_system.h"
#include "menu/start_up_checks.h"
#include "platform/indexed_file.h"
#include "platform/memory_terminal.h"
#include "shared/program.h"
#include "shared/test_platform.h"

namespace menu {

class RecordingRunner : public platform::CommandRunner {
 public:
  std::vector<CommandLine> runs;
  std::function<void(const CommandLine&)> on_run;  // what the "child" does, if anything

  int Run(const std::vector<std::string>& argv) override {
    runs.push_back(argv);
    if (on_run) on_run(argv);
    return 0;
  }
};

// A clock that keeps line 24 as it stands at each pause (the moment a rejection shows).
class PauseCapturingClock : public shared::TestClock {
 public:
  explicit PauseCapturingClock(platform::Terminal& terminal) : terminal_(terminal) {}
  std::vector<std::string> line24_at_pause;
  void Pause() override {
    TestClock::Pause();
    line24_at_pause.push_back(terminal_.TextAt(24, 1, 40));
  }

 private:
  platform::Terminal& terminal_;
};

class MenuTest : public ::testing::Test {
 protected:
  static constexpr char kInstallDir[] = "/opt/pars";

  // Makes every installed file and every data file exist.
  void InstallEverything() {
    for (std::string_view name : kInstalledFiles) {
      existing.insert(std::string(kInstallDir) + "/" + std::string(name));
    }
    for (std::string_view name : kDataFiles) existing.insert(std::string(name));
  }
  // The screen lines |first| to |last|, right-trimmed, for comparing with a literal screen.
  std::vector<std::string> Lines(int first, int last) const {
    std::vector<std::string> lines;
    for (int line = first; line <= last; ++line) {
      std::string text = terminal.TextAt(line, 1, 80);
      text.erase(text.find_last_not_of(' ') + 1);
      lines.push_back(text);
    }
    return lines;
  }

  platform::MemoryTerminal terminal;
  std::unique_ptr<platform::IndexedFileStore> store = platform::NewMemoryIndexedFileStore();
  shared::TestTextFiles text_files;
  PauseCapturingClock clock{terminal};
  RecordingRunner runner;
  shared::Program program{"VORNGS00", terminal, *store, text_files, clock, &runner};
  std::set<std::string> existing;
  std::vector<std::string> deleted;
  int delete_result = 0;
  MenuSystem system{kInstallDir,
                    [this](const std::string& path) { return existing.count(path) > 0; },
                    [this](const std::string& path) {
                      deleted.push_back(path);
                      return delete_result;
                    }};
};

// The main menu painted for the working date 07/04/1990, ready for a selection loop.
class SelectionTest : public MenuTest {
 protected:
  SelectionTest() { program.set_working_date("07041990"); }
  // Paints the menu and runs the selection loop over |keys|, which must end with Z.
  void Select(std::string_view keys) {
    terminal.Script(keys);
    PaintMainMenu(terminal, program.colours(), program.working_date());
    SelectionLoop(program, system);
    EXPECT_EQ(terminal.keys_left(), 0u);
  }
};

}  // namespace menu
