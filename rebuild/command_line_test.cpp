// Tests of REBUILD's command line: the menu's form, flags in any order and case, and the
// mistakes that must be named.
#include "rebuild/command_line.h"

#include "gtest/gtest.h"

namespace rebuild {
namespace {

// The three lines the menu gives, plus one with every flag in upper case, in another order, and an
// absolute file path. Each must turn on all four flags.
TEST(CommandLineTest, TheMenusCommandLinesParse) {
  const struct {
    std::vector<std::string> args;
    std::string file;
    std::string spec;
  } rows[] = {
      {{"//q", "GOLFSTAT.DAT", "/k:1+16:6+8d:1+4,5+1,17+8d:17+8d", "/i", "/v", "/e"},
       "GOLFSTAT.DAT", "1+16:6+8d:1+4,5+1,17+8d:17+8d"},
      {{"//q", "MEMBER.DAT", "/k:1+5:6+30d", "/i", "/v", "/e"}, "MEMBER.DAT", "1+5:6+30d"},
      {{"//q", "COURSE.DAT", "/k:1+1", "/i", "/v", "/e"}, "COURSE.DAT", "1+1"},
      {{"/E", "/V", "/K:1+1", "/I", "/home/club/COURSE.DAT", "//Q"}, "/home/club/COURSE.DAT",
       "1+1"},
  };
  for (const auto& row : rows) {
    RebuildCommand command;
    ASSERT_EQ(ParseCommandLine(row.args, &command), "") << row.file;
    EXPECT_EQ(command.file, row.file);
    // Compared through ToString, so the parsed spec must print back exactly as it was typed.
    EXPECT_EQ(command.spec.ToString(), row.spec);
    EXPECT_TRUE(command.quiet && command.rebuild && command.verify && command.set_aside);
    EXPECT_FALSE(command.help);
  }
}

// With only a file and keys given, every flag keeps its false default.
TEST(CommandLineTest, FlagsLeftOutAreOff) {
  RebuildCommand command;
  ASSERT_EQ(ParseCommandLine({"MEMBER.DAT", "/k:1+5:6+30d"}, &command), "");
  EXPECT_FALSE(command.quiet || command.rebuild || command.verify || command.set_aside);
}

// "/q" and "-i" are unknown because quiet is only "//q" and flags start with "/"; "/k:1+5d" is
// refused by KeySpec::Parse.
TEST(CommandLineTest, MistakesAreNamed) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } rows[] = {
      {{"MEMBER.DAT", "/k:1+5", "/x"}, "unknown flag /x"},
      {{"MEMBER.DAT", "/k:1+5", "/q"}, "unknown flag /q"},
      {{"MEMBER.DAT", "/k:1+5", "-i"}, "unknown flag -i"},
      {{"/k:1+5", "/i"}, "no file named"},
      {{"MEMBER.DAT", "/i"}, "no key specification"},
      {{"MEMBER.DAT", "/k:1+5d"}, "the key specification 1+5d is malformed"},
      {{"MEMBER.DAT", "/k:"}, "the key specification  is malformed"},
      {{"MEMBER.DAT", "COURSE.DAT", "/k:1+1"}, "more than one file named"},
  };
  for (const auto& row : rows) {
    RebuildCommand command;
    const std::string error = ParseCommandLine(row.args, &command);
    // Matched by prefix because the "more than one file" message goes on to name both files.
    EXPECT_TRUE(error.starts_with(row.error)) << error << " / expected " << row.error;
  }
  RebuildCommand command;
  // --help alone parses successfully with neither a file nor keys.
  EXPECT_EQ(ParseCommandLine({"--help"}, &command), "");
  EXPECT_TRUE(command.help);
}

}  // namespace
}  // namespace rebuild
