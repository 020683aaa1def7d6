// The installation end to end: `cmake --install` into a temporary prefix puts only parscribe
// on the PATH and the programs in P/lib/parscribe; `P/bin/parscribe menu DIR` makes DIR and
// its data files, starts the installed menu, which starts a child and comes back; the Debian
// package of `cpack -G DEB` holds the same layout under /usr.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "platform/test_temp_dir.h"
#include "tests/e2e/pty_harness.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Runs |command| through the shell; its exit status, its standard output in |*out|.
int Shell(const std::string& command, std::string* out = nullptr) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string text;
  char block[4096];
  for (size_t got; (got = fread(block, 1, sizeof block, pipe)) > 0;) text.append(block, got);
  const int status = pclose(pipe);
  if (out != nullptr) *out = text;
  if (status != 0) std::fprintf(stderr, "%s\n%s", command.c_str(), text.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The names in |dir|.
std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

const std::set<std::string> kManPages = {"parscribe.1", "parscribe-menu.1"};

// The programs of the build, from its bin folder (the data tool and probes aside).
std::set<std::string> BuiltPrograms() {
  std::set<std::string> programs;
  for (const std::string& name : Names(e2e::BinDir())) {
    if (name.starts_with("VORNGS") || name == "REBUILD" || name == "OPTIMIZE") {
      programs.insert(name);
    }
  }
  return programs;
}

TEST(InstallE2eTest, OnlyParscribeOnThePathAndItsMenuStartsAChildAndComesBack) {
  platform::TestTempDir prefix;
  ASSERT_EQ(Shell(Quoted(PARSCRIBE_CMAKE_COMMAND) + " --install " + Quoted(PARSCRIBE_BINARY_DIR) +
                  " --prefix " + Quoted(prefix.path())),
            0);
  EXPECT_EQ(Names(prefix.File("bin")), std::set<std::string>{"parscribe"});
  const std::set<std::string> programs = BuiltPrograms();
  EXPECT_TRUE(programs.contains("VORNGS00"));
  EXPECT_EQ(Names(prefix.File("lib/parscribe")), programs);
  EXPECT_EQ(Names(prefix.File("share/man/man1")), kManPages);

  // Started from elsewhere, with the build folder nowhere on the PATH.
  platform::TestTempDir home;
  const std::string work = home.File("club");
  e2e::RunOptions options;
  options.program = prefix.File("bin/parscribe");
  options.args = {"menu", work};
  options.working_dir = home.path();
  options.env = {{"PATH", "/usr/bin:/bin"}};
  std::unique_ptr<e2e::PtyProgram> menu = e2e::PtyProgram::Start(options);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  for (const char* name : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
    EXPECT_TRUE(fs::exists(work + "/" + name)) << name;
  }
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date Okay? (Y/N):", 23, 3));
  menu->Type("Y");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("ENTER A SELECTION:", 24, 2));
  // Option I: the colour sets (VORNGS06), left with F4.
  menu->Type("I");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Color#  1 of 5", 15, 33));
  menu->F(4);
  ASSERT_TRUE(menu->WaitFor("ENTER A SELECTION:", 24, 2));
  EXPECT_TRUE(fs::exists(work + "/COLOR.CTL"));
  menu->Type("Z");
  menu->Enter();
  EXPECT_EQ(menu->WaitExit(), 0);
}

TEST(InstallE2eTest, TheDebianPackageHoldsTheSameLayoutUnderUsr) {
  platform::TestTempDir out;
  ASSERT_EQ(Shell(Quoted(PARSCRIBE_CPACK_COMMAND) + " -G DEB --config " +
                  Quoted(std::string(PARSCRIBE_BINARY_DIR) + "/CPackConfig.cmake") + " -B " +
                  Quoted(out.path())),
            0);
  std::string deb;
  for (const std::string& name : Names(out.path())) {
    if (name.ends_with(".deb")) deb = out.File(name);
  }
  ASSERT_FALSE(deb.empty());

  std::string listing;
  ASSERT_EQ(Shell("dpkg-deb --fsys-tarfile " + Quoted(deb) + " | tar -t", &listing), 0);
  std::set<std::string> files;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() != '/') files.insert(line);
  }
  std::set<std::string> expected = {"./usr/bin/parscribe"};
  for (const std::string& program : BuiltPrograms()) expected.insert("./usr/lib/parscribe/" + program);
  for (const std::string& page : kManPages) expected.insert("./usr/share/man/man1/" + page);
  EXPECT_EQ(files, expected) << listing;

  std::string fields;
  ASSERT_EQ(Shell("dpkg-deb -f " + Quoted(deb) + " Package Version Depends Description", &fields),
            0);
  EXPECT_NE(fields.find("Package: parscribe\n"), std::string::npos) << fields;
  EXPECT_NE(fields.find("Version: 1.0.0"), std::string::npos) << fields;
  EXPECT_NE(fields.find("libsqlite3"), std::string::npos) << fields;
  EXPECT_NE(fields.find("libncursesw"), std::string::npos) << fields;
  EXPECT_NE(fields.find("golf statistics"), std::string::npos) << fields;
}

}  // namespace
}  // namespace tools
