// One way to start a program under test as the menu starts its children, and the steps
// every screen shares: answering a prompt on the message line and acknowledging a message
// that waits for Enter.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/e2e/pty_harness.h"

namespace e2e {

// The arguments a program gets: one switch list such as "(+1+5)" as the menu passes it, or
// a list of arguments of its own ({"--help"}, {} for none).
struct Switches {
  Switches() = default;
  Switches(const char* list) : args{list} {}
  Switches(std::string list) : args{std::move(list)} {}
  Switches(std::initializer_list<std::string> list) : args(list) {}
  Switches(std::vector<std::string> list) : args(std::move(list)) {}
  std::vector<std::string> args;
};

// What a test sets beyond the program, its switches and its working directory.
struct ChildOptions {
  std::string pause_ms;   // PARSCRIBE_PAUSE_MS ("": the harness's 20 ms)
  std::string printer;    // PARSCRIBE_PRINTER ("": unset, each report a new file)
  std::string fake_date;  // YYYY-MM-DD: the program's clock (see RunOptions)
  std::vector<std::pair<std::string, std::string>> env;  // any other variables
  int rows = 25;
  int cols = 80;
  // A program and its arguments that start the program under test, which follows them
  // with its switches (e.g. the fault suite's launcher, its options and "--"); empty: none.
  std::vector<std::string> launcher;
};

// The harness's options for program |name| (in build/bin, or a path) with |switches| in
// |workdir|.
RunOptions ChildRunOptions(std::string_view name, const Switches& switches,
                           const std::string& workdir, const ChildOptions& options = {});
// Starts it; a test failure and nullptr when it cannot be started.
std::unique_ptr<PtyProgram> StartChild(std::string_view name, const Switches& switches,
                                       const std::string& workdir,
                                       const ChildOptions& options = {});

// The print file of a report program started by StartReportChild, in its working directory.
constexpr std::string_view kPrinterFile = "PRINTER.PRN";
// Starts report program |name| like StartChild, printing to kPrinterFile in |workdir|.
std::unique_ptr<PtyProgram> StartReportChild(std::string_view name, const Switches& switches,
                                             const std::string& workdir);

// The message line, where prompts, messages and the key legend stand.
constexpr int kMessageLine = 23;
constexpr int kMessageColumn = 3;

// Once |prompt| stands on the message line, types |answer| and Enter. False (with the screen
// printed) when the prompt does not come.
[[nodiscard]] bool Answer(PtyProgram& p, std::string_view prompt, std::string_view answer);
// Once |message| stands on the message line beside "Press [Enter]", presses Enter. False
// (with the screen printed) when it does not come.
[[nodiscard]] bool Acknowledge(PtyProgram& p, std::string_view message);

}  // namespace e2e
