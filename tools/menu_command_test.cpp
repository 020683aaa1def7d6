// Tests of `parscribe menu`: the working directory it picks, where it finds the menu, and
// the first-use set-up of the working directory.
#include "tools/menu_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/indexed_file.h"
#include "platform/test_temp_dir.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Each row is one lookup. The argument wins even when it is relative ("club"). An empty
// PARSCRIBE_HOME counts as unset, so "" and nullptr both give "/home/sec" + "/parscribe". Only
// when HOME is unknown as well is there no directory.
TEST(MenuCommandTest, TheWorkingDirectoryIsTheArgumentElseParscribeHomeElseHomeParscribe) {
  const struct {
    std::optional<std::string> argument;
    const char* parscribe_home;
    const char* home;
    std::optional<std::string> expected;
  } kCases[] = {
      {"club", "/srv/golf", "/home/sec", "club"},
      {std::nullopt, "/srv/golf", "/home/sec", "/srv/golf"},
      {std::nullopt, "", "/home/sec", "/home/sec/parscribe"},
      {std::nullopt, nullptr, "/home/sec", "/home/sec/parscribe"},
      {std::nullopt, nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MenuWorkingDirectory(c.argument, c.parscribe_home, c.home), c.expected)
        << c.argument.value_or("(none)");
  }
}

// Makes the parent folders first, because the stream makes only the file. The content does not
// matter: the lookup only needs the file to exist.
void Touch(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "program";
}

TEST(MenuCommandTest, TheMenuIsFoundBesideTheToolOrInTheInstalledLibFolderOnly) {
  platform::TestTempDir build;
  Touch(build.File("bin/VORNGS00"));
  // The expected path is canonical, so FindMenuProgram must return the resolved path of VORNGS00
  // and not the spelling of |tool_dir|.
  EXPECT_EQ(FindMenuProgram(build.File("bin")), fs::canonical(build.File("bin/VORNGS00")).string());

  platform::TestTempDir prefix;
  Touch(prefix.File("lib/parscribe/VORNGS00"));
  // The bin folder exists as it would beside an installed tool, but holds no menu: only
  // P/lib/parscribe does, reached as ../lib/parscribe.
  fs::create_directories(prefix.File("bin"));
  EXPECT_EQ(FindMenuProgram(prefix.File("bin")),
            fs::canonical(prefix.File("lib/parscribe/VORNGS00")).string());

  // A menu elsewhere (on the PATH, say) is not this installation's.
  platform::TestTempDir lonely;
  fs::create_directories(lonely.File("bin"));
  EXPECT_EQ(FindMenuProgram(lonely.File("bin")), std::nullopt);
  // An empty tool directory finds nothing either.
  EXPECT_EQ(FindMenuProgram(""), std::nullopt);
}

TEST(MenuCommandTest, FirstUseMakesTheDirectoryAndEmptyDataFilesWithOneLine) {
  platform::TestTempDir temp;
  std::unique_ptr<platform::IndexedFileStore> store = platform::NewDiskIndexedFileStore();
  // Neither home nor parscribe exists yet, so the parents must be made as well.
  const std::string dir = temp.File("home/parscribe");
  std::ostringstream out, err;
  ASSERT_TRUE(PrepareWorkingDirectory(*store, dir, out, err)) << err.str();
  EXPECT_EQ(out.str(),
            "Created empty data files in " + dir + " (set up the course with option H first).\n");
  for (const char* name : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
    EXPECT_TRUE(fs::exists(dir + "/" + name)) << name;
  }
  // Later uses (and a directory where only some files are left) touch nothing.
  fs::remove(dir + "/MEMBER.DAT");
  // A fresh stream, so the check below sees only the second call's output.
  std::ostringstream again;
  ASSERT_TRUE(PrepareWorkingDirectory(*store, dir, again, err));
  EXPECT_EQ(again.str(), "");
  // A file is recreated only when all three are missing, so a removed MEMBER.DAT stays removed.
  EXPECT_FALSE(fs::exists(dir + "/MEMBER.DAT"));
}

TEST(MenuCommandTest, ADirectoryThatCannotBeMadeIsTheReason) {
  platform::TestTempDir temp;
  // A plain file where a folder is needed, so "file/club" cannot be made.
  Touch(temp.File("file"));
  std::unique_ptr<platform::IndexedFileStore> store = platform::NewDiskIndexedFileStore();
  std::ostringstream out, err;
  EXPECT_FALSE(PrepareWorkingDirectory(*store, temp.File("file/club"), out, err));
  // Position 0 means the message begins with this text; the system's reason follows and varies.
  EXPECT_EQ(err.str().find("parscribe: cannot make the directory " + temp.File("file/club")), 0u)
      << err.str();
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tools
