// End-to-end tests of how the programs take over a terminal that already shows text and how
// they leave it: the whole terminal is cleared at the start, and the last screen (a refusal,
// the farewell) stays whole with the shell's next output below it, on terminals that have
// an alternate screen and clear with or without the background colour, at 24 and 25 lines.
// The programs run from a shell that fills the screen first and prints a line after them,
// as a shell's prompt would be.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace e2e {
namespace {

struct Terminal {
  const char* term;
  int rows;
};

// xterm clears with its background colour erase; tmux and screen have no such erase, so the
// clear is written line by line; the Linux console has no alternate screen.
const Terminal kTerminals[] = {
    {"xterm-256color", 24}, {"xterm-256color", 25}, {"tmux-256color", 24},
    {"tmux-256color", 25},  {"screen", 24},         {"linux", 25},
};

std::string Describe(const Terminal& terminal) {
  return std::string(terminal.term) + " " + std::to_string(terminal.rows) + " lines";
}

// Runs |program| with |args| from a shell that first prints the numbers 1 to 100 and after
// the program "PROMPT" and its return code.
std::unique_ptr<PtyProgram> StartAfterText(const Terminal& terminal, const std::string& program,
                                           const std::string& args,
                                           const std::string& working_dir = "") {
  RunOptions options;
  options.program = "/bin/sh";
  options.args = {"-c", "seq 1 100; \"$0\" " + args + "; printf \"PROMPT $?\"",
                  BinDir() + "/" + program};
  options.rows = terminal.rows;
  options.working_dir = working_dir;
  options.env = {{"TERM", terminal.term}};
  return PtyProgram::Start(options);
}

// The lines of the screen from |first| to |last| that are not blank, with their numbers.
std::vector<std::string> TextLines(PtyProgram& p, int first, int last) {
  std::vector<std::string> lines;
  for (int line = first; line <= last; ++line) {
    const std::string text = RightTrimmed(p.Line(line));
    if (!text.empty()) lines.push_back(std::to_string(line) + ":" + text);
  }
  return lines;
}

TEST(FirstAndLastScreenE2eTest, RefusalClearsTheTerminalAndStaysAboveThePrompt) {
  for (const Terminal& terminal : kTerminals) {
    SCOPED_TRACE(Describe(terminal));
    auto p = StartAfterText(terminal, "VORNGS10", "'(+1)'");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->WaitExit(), 0);
    // On 24 lines the refusal fills the bottom line, so the terminal has scrolled by one to
    // make room for the prompt.
    const int refusal_line = terminal.rows == 24 ? 23 : 24;
    const std::vector<std::string> expected = {
        std::to_string(refusal_line) + ":ILLEGAL EXECUTION OF VORNGS10.EXE!",
        std::to_string(refusal_line + 1) + ":PROMPT 9"};
    EXPECT_EQ(TextLines(*p, 1, terminal.rows), expected) << p->FormatScreen();
  }
}

TEST(FirstAndLastScreenE2eTest, MenuClearsTheTerminalAndItsFarewellStaysAboveThePrompt) {
  WorkDir work;
  work.Init();
  for (const Terminal& terminal : kTerminals) {
    SCOPED_TRACE(Describe(terminal));
    auto p = StartAfterText(terminal, "VORNGS00", "", work.path());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
    ASSERT_TRUE(p->WaitBlockedOnKey());
    EXPECT_EQ(RightTrimmed(p->Line(1)), "") << p->FormatScreen();
    EXPECT_EQ(p->Screen().find("99"), std::string::npos) << p->FormatScreen();
    p->Enter();
    ASSERT_TRUE(p->WaitFor("Date Okay? (Y/N):", 23, 3));
    p->Type("y\r");
    ASSERT_TRUE(p->WaitFor("ENTER A SELECTION:", 24, 2));
    p->Type("z\r");
    ASSERT_EQ(p->WaitExit(), 0);
    const std::vector<std::string> expected = {"1:Knock'em Stiff!", "2:PROMPT 0"};
    EXPECT_EQ(TextLines(*p, 1, terminal.rows), expected) << p->FormatScreen();
  }
}

}  // namespace
}  // namespace e2e
