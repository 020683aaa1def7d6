// Every program and tool in the build's program folder, found there rather than listed: its
// --help text, the usage it prints for an unknown option, and the help of each command its
// help names, all fit in 79 columns, so that nothing wraps on an 80-column terminal.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace e2e {
namespace {

constexpr size_t kWidth = 79;

// The executable files of |dir|, sorted.
std::vector<std::string> ProgramsIn(const std::string& dir) {
  std::vector<std::string> programs;
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return programs;
  while (const dirent* entry = readdir(listing)) {
    const std::string path = dir + "/" + entry->d_name;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0) {
      programs.push_back(entry->d_name);
    }
  }
  closedir(listing);
  std::sort(programs.begin(), programs.end());
  return programs;
}

// What |command| writes on stdout and stderr together, run in |dir| with no terminal.
std::string OutputOf(const std::string& dir, const std::string& command) {
  const std::string line = "cd '" + dir + "' && " + command + " </dev/null 2>&1";
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return "(could not run)";
  std::string output;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
  pclose(pipe);
  return output;
}

// The columns a line takes: one per UTF-8 character.
size_t Columns(const std::string& line) {
  return static_cast<size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The lines of |text| wider than kWidth, each with its width.
std::vector<std::string> WideLines(const std::string& text) {
  std::vector<std::string> wide;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (Columns(line) > kWidth) wide.push_back(std::to_string(Columns(line)) + ": " + line);
  }
  return wide;
}

// The commands a help text lists: lines "  name ..." with a lower-case name.
std::set<std::string> CommandsNamedIn(const std::string& help) {
  static const std::regex kCommandLine("^  ([a-z][a-z0-9-]*)( .*)?$");
  std::set<std::string> commands;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, kCommandLine)) commands.insert(match[1]);
  }
  return commands;
}

TEST(HelpTextE2eTest, EveryHelpAndUsageTextFitsInSeventyNineColumns) {
  const std::string bin = BinDir();
  const std::vector<std::string> programs = ProgramsIn(bin);
  ASSERT_NE(std::find(programs.begin(), programs.end(), "VORNGS00"), programs.end())
      << "no programs found in " << bin;
  // Commands are run in a scratch directory: whatever one does with "--help" stays there.
  WorkDir scratch;
  for (const std::string& program : programs) {
    const std::string path = "'" + bin + "/" + program + "'";
    const std::string help = OutputOf(scratch.path(), path + " --help");
    EXPECT_NE(help.find("Usage"), std::string::npos) << program << " --help:\n" << help;
    std::vector<std::string> runs = {"--help", "--"};
    for (const std::string& command : CommandsNamedIn(help)) runs.push_back(command + " --help");
    for (const std::string& args : runs) {
      const std::string output = OutputOf(scratch.path(), path + " " + args);
      EXPECT_EQ(WideLines(output), std::vector<std::string>{}) << program << " " << args;
    }
  }
}

}  // namespace
}  // namespace e2e
