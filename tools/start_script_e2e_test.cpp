// scripts/start.sh end to end: the script as it stands in the repository, in a copy of the
// repository's layout whose setup and build steps only note that they ran and whose build
// folder is this build's bin folder. Without an argument the menu runs in $PARSCRIBE_HOME,
// else ~/parscribe; the data files are made only when none is there, never over a club's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/test_temp_dir.h"
#include "tests/e2e/pty_harness.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
  fs::permissions(path, fs::perms::owner_all);
}

// A repository in |root|: the real start.sh, stand-ins for setup.sh and build.sh that append
// their name to |root|/ran, and build/bin as a link to this build's programs.
void MakeRepository(const platform::TestTempDir& root) {
  fs::create_directories(root.File("scripts"));
  fs::create_directories(root.File("build"));
  fs::copy_file(std::string(PARSCRIBE_SOURCE_DIR) + "/scripts/start.sh",
                root.File("scripts/start.sh"));
  for (const char* step : {"setup", "build"}) {
    WriteScript(root.File(std::string("scripts/") + step + ".sh"),
                std::string("echo ") + step + " >> \"$(dirname \"$0\")/../ran\"\n");
  }
  fs::create_directory_symlink(e2e::BinDir(), root.File("build/bin"));
}

// Starts start.sh with |args| and |env| (HOME is given by every case), goes through the menu's
// date screen to its selection and leaves with Z. The menu's exit status; in |*created|
// whether the line that says the data files were made was shown before the menu.
int StartAndLeave(const platform::TestTempDir& root, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env,
                  bool* created) {
  e2e::RunOptions options;
  options.program = root.File("scripts/start.sh");
  options.args = args;
  options.working_dir = root.path();
  options.env = env;
  std::unique_ptr<e2e::PtyProgram> menu = e2e::PtyProgram::Start(options);
  if (menu == nullptr) return -1;
  EXPECT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3)) << menu->FormatScreen();
  *created = menu->WasShown("Created empty data files in ", 1, 1, e2e::PtyProgram::kStart);
  menu->Enter();
  EXPECT_TRUE(menu->WaitFor("Date Okay? (Y/N):", 23, 3)) << menu->FormatScreen();
  menu->Type("Y");
  menu->Enter();
  EXPECT_TRUE(menu->WaitFor("ENTER A SELECTION:", 24, 2)) << menu->FormatScreen();
  menu->Type("Z");
  menu->Enter();
  return menu->WaitExit();
}

// What `parscribe dump` reads from |file| in |dir|.
std::string Dump(const std::string& dir, const std::string& file) {
  const std::string out = dir + "/dump.txt";
  const std::string command = "cd '" + dir + "' && '" + e2e::BinDir() + "/parscribe' dump " +
                              file + " > dump.txt";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string text = ReadWhole(out);
  fs::remove(out);
  return text;
}

TEST(StartScriptE2eTest, RunsSetupAndBuildThenTheMenuInTheDefaultOrGivenDirectory) {
  struct Case {
    const char* name;
    bool home_variable;   // PARSCRIBE_HOME set to <root>/club-home
    const char* argument; // a directory given to the script, under <root>; "" for none
    const char* expected; // where the data files are made, under <root>
  };
  const Case cases[] = {
      {"nothing given", false, "", "home/parscribe"},
      {"PARSCRIBE_HOME", true, "", "club-home"},
      {"a directory argument wins", true, "given", "given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::TestTempDir root;
    MakeRepository(root);
    fs::create_directories(root.File("home"));
    std::vector<std::pair<std::string, std::string>> env = {{"HOME", root.File("home")}};
    if (c.home_variable) env.emplace_back("PARSCRIBE_HOME", root.File("club-home"));
    std::vector<std::string> args;
    if (*c.argument != '\0') args.push_back(root.File(c.argument));

    bool created = false;
    EXPECT_EQ(StartAndLeave(root, args, env, &created), 0);
    EXPECT_TRUE(created);
    EXPECT_EQ(ReadWhole(root.File("ran")), "setup\nbuild\n");
    for (const char* name : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
      EXPECT_TRUE(fs::exists(root.File(std::string(c.expected) + "/" + name))) << name;
    }
    for (const char* other : {"home/parscribe", "club-home", "given"}) {
      if (std::string(other) != c.expected) {
        EXPECT_FALSE(fs::exists(root.File(other))) << other;
      }
    }
  }
}

TEST(StartScriptE2eTest, AClubsOwnDataFilesAreUsedAsTheyAreNotMadeAgain) {
  platform::TestTempDir root;
  MakeRepository(root);
  const std::string club = root.File("home/parscribe");
  const std::string make_club = "'" + e2e::BinDir() + "/parscribe' demo '" + club +
                                "' --members 3 --rounds 20 >/dev/null";
  ASSERT_EQ(std::system(make_club.c_str()), 0) << make_club;
  const std::string members = Dump(club, "MEMBER.DAT");
  const std::string rounds = Dump(club, "GOLFSTAT.DAT");
  ASSERT_FALSE(rounds.empty());

  bool created = true;
  EXPECT_EQ(StartAndLeave(root, {}, {{"HOME", root.File("home")}}, &created), 0);
  EXPECT_FALSE(created);
  EXPECT_EQ(Dump(club, "MEMBER.DAT"), members);
  EXPECT_EQ(Dump(club, "GOLFSTAT.DAT"), rounds);
}

}  // namespace
}  // namespace tools
