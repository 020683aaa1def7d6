// The manual pages say what --help says: parscribe(1) names every command of the data tool,
// every report and every option their help texts name, and nothing else; parscribe-menu(1)
// the options of `parscribe menu --help`.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shared/test_platform.h"
#include "tools/data_tool.h"
#include "tools/menu_command.h"
#include "tools/report_command.h"

namespace tools {
namespace {

// The manual page |name| from the source tree, with its escaped hyphens as plain ones.
std::string ManPage(const std::string& name) {
  std::ifstream in(std::string(PARSCRIBE_SOURCE_DIR) + "/man/" + name);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  EXPECT_FALSE(page.empty()) << name;
  return std::regex_replace(page, std::regex(R"(\\-)"), "-");
}

// Every long option ("--word") in |text|.
std::set<std::string> LongOptions(const std::string& text) {
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

// The first word of each item (".TP" and the line after it) in the section |section| of
// |page|.
std::set<std::string> SectionItems(const std::string& page, const std::string& section) {
  const size_t from = page.find(".SH " + section + "\n");
  EXPECT_NE(from, std::string::npos) << section;
  const size_t to = std::min(page.find("\n.SH ", from + 1), page.find("\n.SS ", from + 1));
  std::istringstream lines(page.substr(from, to - from));
  std::set<std::string> items;
  bool item_next = false;
  for (std::string line; std::getline(lines, line);) {
    if (item_next) {
      std::istringstream words(line);
      std::string macro, word;
      words >> macro >> word;
      if (!word.empty() && word[0] == '"') word = word.substr(1);
      items.insert(word);
    }
    item_next = line == ".TP";
  }
  return items;
}

std::string DataToolUsage() {
  std::unique_ptr<platform::IndexedFileStore> store = platform::NewMemoryIndexedFileStore();
  shared::TestTextFiles text_files;
  shared::TestClock clock;
  std::istringstream in;
  std::ostringstream out, err;
  ToolContext context{*store, text_files, clock, in, out, err};
  EXPECT_EQ(RunDataTool({"--help"}, context), kToolOk);
  return out.str();
}

TEST(ManPageTest, ParscribeNamesEveryCommandReportAndOptionOfTheHelpAndNoOther) {
  const std::string page = ManPage("parscribe.1");
  // The commands: the first word of each line of the usage that lists one.
  const std::string usage = DataToolUsage();
  std::set<std::string> commands;
  std::istringstream lines(usage);
  const std::regex command_line(R"(^  (--)?([a-z]+)\b.*)");
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, command_line)) commands.insert(match[1].str() + match[2].str());
  }
  EXPECT_EQ(SectionItems(page, "COMMANDS"), commands);

  std::set<std::string> reports;
  std::string help = usage + ReportHelp();
  for (const std::string& report : ReportNames()) {
    reports.insert(report);
    help += ReportHelp(report);
  }
  EXPECT_EQ(SectionItems(page, "REPORTS"), reports);
  EXPECT_EQ(LongOptions(page), LongOptions(help));
}

TEST(ManPageTest, TheMenuPageNamesTheOptionsOfItsHelp) {
  EXPECT_EQ(LongOptions(ManPage("parscribe-menu.1")), LongOptions(MenuHelp()));
}

}  // namespace
}  // namespace tools
