// Tests of the printer device: appending to a file, a print command on a pipe, new report
// files that never overwrite one another, "99" from a full destination with the rest of a
// half-written line sent on the retry, and the memory printer.
#include "platform/printer.h"

#include <linux/capability.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "gtest/gtest.h"

namespace platform {
namespace {

// Compares a status by its string form, so the tests name each expected status by its code, such
// as "99" or "42".
#define EXPECT_STATUS(expected, actual) \
  EXPECT_EQ((actual).str(), std::string(expected))

// Reads the whole file as bytes; binary mode keeps the "\r\n" and form feeds that the tests
// compare. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Gives each test its own new temporary directory. The tests pass it to OpenPrinter as the place
// for new report files, and it is removed with everything in it afterwards.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must sit in a writable buffer
    // and end in exactly those six characters.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/printer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Names in the test directory, sorted because directory_iterator gives no particular order.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};

TEST_F(PrinterTest, APathCollectsEveryReportInTurn) {
  std::string path = dir_ + "/PRN";
  // The 0644 expected below depends on the process umask, so it is fixed at 022 while the printer
  // creates the file, and the old mask is restored afterwards.
  mode_t old_mask = umask(022);
  // Each pass opens, writes and closes the same path again; the expected contents show the second
  // report is appended after the first, form feed included, rather than replacing it.
  for (const char* report : {"first\r\n\f", "second\r\n"}) {
    std::unique_ptr<PrintDevice> printer;
    ASSERT_TRUE(OpenPrinter(path, dir_, &printer).ok());
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->destination(), path);
    EXPECT_TRUE(printer->Write(report).ok());
    EXPECT_TRUE(printer->Close().ok());
  }
  umask(old_mask);
  EXPECT_EQ(ReadFile(path), "first\r\n\fsecond\r\n");
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            static_cast<std::filesystem::perms>(0644));
}

TEST_F(PrinterTest, ACommandGetsTheReportOnItsInput) {
  std::string out = dir_ + "/printed";
  std::unique_ptr<PrintDevice> printer;
  // The leading '|' marks a command, and destination() reports the command without it. The quotes
  // keep the output path one shell word.
  ASSERT_TRUE(OpenPrinter("|cat > '" + out + "'", dir_, &printer).ok());
  EXPECT_EQ(printer->destination(), "cat > '" + out + "'");
  std::string expected;
  // Each line is about 80 bytes, so 2000 of them come to roughly 160 KB, far more than a 64 KiB
  // Linux pipe buffer; Write has to cope with the command not having read yet.
  for (int i = 0; i < 2000; ++i) {  // more than a pipe holds
    std::string line = "line " + std::to_string(i) + std::string(70, '.') + "\r\n";
    ASSERT_TRUE(printer->Write(line).ok());
    expected += line;
  }
  EXPECT_TRUE(printer->Close().ok());  // waits for the command
  // The output file is read only after Close, once the command has finished writing it.
  EXPECT_EQ(ReadFile(out), expected);
  // A closed device refuses further writes with "42".
  EXPECT_STATUS("42", printer->Write("late"));
}

TEST_F(PrinterTest, ACommandThatFailsOrStopsReadingIsAFailureNotACrash) {
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPrinter("|exit 3", dir_, &printer).ok());
  (void)printer->Write("x\r\n");
  EXPECT_FALSE(printer->Close().ok());

  // The command ends without reading: writing on must give a failure, never SIGPIPE.
  ASSERT_TRUE(OpenPrinter("|true", dir_, &printer).ok());
  FileStatus status = FileStatus::Ok();
  std::string block(65536, 'x');
  // At most 64 blocks of 64 KiB, 4 MiB in all, stopping at the first failure. Since the command
  // exits at once, a write meets a pipe nobody reads, and that must come back as "30" rather than
  // kill this process with SIGPIPE.
  for (int i = 0; i < 64 && status.ok(); ++i) status = printer->Write(block);
  EXPECT_STATUS("30", status);
  (void)printer->Close();
}

TEST_F(PrinterTest, ACommandStartsWithTheFirstLineAndNotAtAllWithoutOne) {
  const std::string started = dir_ + "/started";
  // The touch leaves a marker file only if the shell actually ran, which shows whether and when
  // the command was started.
  const std::string command = "|touch '" + started + "'; cat > /dev/null";
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPrinter(command, dir_, &printer).ok());
  EXPECT_TRUE(printer->Close().ok());
  // Opening and closing with nothing written never starts the command.
  EXPECT_FALSE(std::filesystem::exists(started));

  ASSERT_TRUE(OpenPrinter(command, dir_, &printer).ok());
  EXPECT_TRUE(printer->Write("x\r\n").ok());
  EXPECT_TRUE(printer->Close().ok());
  EXPECT_TRUE(std::filesystem::exists(started));
}

// Each case checks Close's result and error_text. A failing command keeps only the first line of
// its standard error. A failing command that printed no errors gives an empty text. A successful
// command's warnings leave the text empty too.
TEST_F(PrinterTest, ACommandsOutputGoesNowhereAndTheFirstLineOfItsErrorsIsKept) {
  struct Case {
    const char* command;
    bool ok;
    const char* error_text;
  };
  const Case cases[] = {
      {"|cat > /dev/null; echo printed; echo 'lp: printer not found' >&2; echo more >&2; exit 1",
       false, "lp: printer not found"},
      {"|cat > /dev/null; exit 4", false, ""},
      {"|cat > /dev/null; echo 'a warning only' >&2", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::unique_ptr<PrintDevice> printer;
    ASSERT_TRUE(OpenPrinter(c.command, dir_, &printer).ok());
    ASSERT_TRUE(printer->Write("x\r\n").ok());
    EXPECT_EQ(printer->Close().ok(), c.ok);
    EXPECT_EQ(printer->error_text(), c.error_text);
  }
  // Its standard output is not this process's.
  const std::string out = dir_ + "/out";
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(
      OpenPrinter("|cat > /dev/null; x=$(readlink /proc/$$/fd/1); echo \"$x\" > '" + out + "'",
                  dir_, &printer)
          .ok());
  // A write without a line end still starts the command.
  ASSERT_TRUE(printer->Write("x").ok());
  EXPECT_TRUE(printer->Close().ok());
  EXPECT_EQ(ReadFile(out), "/dev/null\n");
}

TEST_F(PrinterTest, ACommandThatTakesNothingIsNotReadyWhileTheWaitHookRuns) {
  std::unique_ptr<PrintDevice> printer;
  // The command never reads, so the 1 MiB write fills the pipe. Write calls the hook while it
  // waits, then gives "99" instead of blocking.
  ASSERT_TRUE(OpenPrinter("|sleep 60", dir_, &printer).ok());
  int waits = 0;
  printer->set_wait_hook([&waits] { ++waits; });
  const std::string block(1 << 20, 'x');  // far more than a pipe holds
  EXPECT_STATUS("99", printer->Write(block));
  EXPECT_GT(waits, 0);
  // The retry waits again; closing then ends the command at once and fails.
  EXPECT_STATUS("99", printer->Write(block));
  // Closing does not wait for the sleep to end; it stops the command and reports "30".
  EXPECT_STATUS("30", printer->Close());
}

TEST_F(PrinterTest, ClosingWaitsForACommandABoundedTimeThenEndsIt) {
  std::unique_ptr<PrintDevice> printer;
  // Reads everything, then does not end.
  ASSERT_TRUE(OpenPrinter("|cat > /dev/null; sleep 60", dir_, &printer).ok());
  ASSERT_TRUE(printer->Write("x\r\n").ok());
  EXPECT_STATUS("30", printer->Close());
}

TEST_F(PrinterTest, UnsetGivesANewReportFileEachTime) {
  std::unique_ptr<PrintDevice> first, second;
  // An empty destination asks for a new report file in the directory given. The two opens can fall
  // in the same second, which the optional "-N" in the name pattern allows for.
  ASSERT_TRUE(OpenPrinter("", dir_, &first).ok());
  ASSERT_TRUE(OpenPrinter("", dir_, &second).ok());
  EXPECT_NE(first->destination(), second->destination());
  EXPECT_TRUE(first->Write("one").ok());
  EXPECT_TRUE(second->Write("two").ok());
  EXPECT_TRUE(first->Close().ok());
  EXPECT_TRUE(second->Close().ok());
  const std::regex name(R"(REPORT-\d{8}-\d{6}(-\d+)?\.PRN)");
  auto files = Files();
  ASSERT_EQ(files.size(), 2u);
  for (const auto& file : files) EXPECT_TRUE(std::regex_match(file, name)) << file;
  EXPECT_EQ(ReadFile(first->destination()), "one");
  EXPECT_EQ(ReadFile(second->destination()), "two");
}

TEST_F(PrinterTest, ANewReportFileLeftEmptyIsRemovedAndAnAppendedFileIsKept) {
  std::unique_ptr<PrintDevice> empty, printed, appended;
  // Both new report files and the appended file are created at open. On close, only the new file
  // that got nothing is removed; LISTING.PRN stays even though nothing was written to it.
  ASSERT_TRUE(OpenPrinter("", dir_, &empty).ok());
  ASSERT_TRUE(OpenPrinter("", dir_, &printed).ok());
  const std::string path = dir_ + "/LISTING.PRN";
  ASSERT_TRUE(OpenPrinter(path, dir_, &appended).ok());
  EXPECT_TRUE(printed->Write("one").ok());
  EXPECT_TRUE(empty->Close().ok());
  EXPECT_TRUE(printed->Close().ok());
  EXPECT_TRUE(appended->Close().ok());
  // Listed in sorted order, and "LISTING.PRN" sorts before any "REPORT-" name.
  const std::vector<std::string> expected = {
      "LISTING.PRN", std::filesystem::path(printed->destination()).filename().string()};
  EXPECT_EQ(Files(), expected);
}

TEST_F(PrinterTest, ANewReportNeverOverwritesAnOldOne) {
  // Takes the name that the fixed time stamp would give first, so each new file has to get a
  // numbered name.
  std::ofstream(dir_ + "/REPORT-20261212-101010.PRN") << "OLD";
  std::vector<std::unique_ptr<PrintDevice>> printers(3);
  for (auto& printer : printers) {
    ASSERT_TRUE(TEST_OpenNewReportFile(dir_, "20261212-101010", &printer).ok());
  }
  // With the plain name taken, numbering starts at -2 and goes up by one for each file still open,
  // while the old file keeps its contents.
  EXPECT_EQ(printers[0]->destination(), dir_ + "/REPORT-20261212-101010-2.PRN");
  EXPECT_EQ(printers[1]->destination(), dir_ + "/REPORT-20261212-101010-3.PRN");
  EXPECT_EQ(printers[2]->destination(), dir_ + "/REPORT-20261212-101010-4.PRN");
  EXPECT_EQ(ReadFile(dir_ + "/REPORT-20261212-101010.PRN"), "OLD");
}

// For its lifetime the test process may not override file permissions, even as the
// superuser (CI runs as root): the two capabilities that would let it are taken out of its
// effective set and given back at the end.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    // Version 3 of the capability interface uses two data words, 64 capability bits, which is why
    // saved_ holds two structs. If capget fails, nothing is changed and the destructor does
    // nothing.
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // Both capabilities are numbered below 32, so they sit in the first word. Only the effective
    // set is lowered; the permitted set keeps them, which lets the destructor raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutPermissionOverride() {
    // Restores only when the lowering succeeded, using the sets saved before it.
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

TEST_F(PrinterTest, APrinterThatCannotBeOpenedGivesAStatusAndNoDevice) {
  std::unique_ptr<PrintDevice> printer;
  // A path in a directory that does not exist gives "35" and leaves no device, as does a report
  // directory that does not exist.
  EXPECT_STATUS("35", OpenPrinter(dir_ + "/missing/PRN", dir_, &printer));
  EXPECT_EQ(printer, nullptr);
  EXPECT_STATUS("35", OpenPrinter("", dir_ + "/missing", &printer));
  EXPECT_EQ(printer, nullptr);
  std::filesystem::create_directory(dir_ + "/locked");
  // A read-only directory blocks creating a new report, and a read-only file blocks appending.
  // Both are tested without the override capabilities, since root would otherwise get past the
  // modes.
  chmod((dir_ + "/locked").c_str(), 0555);
  std::ofstream(dir_ + "/READONLY.PRN") << "OLD";
  chmod((dir_ + "/READONLY.PRN").c_str(), 0444);
  {
    WithoutPermissionOverride no_override;
    EXPECT_STATUS("37", OpenPrinter("", dir_ + "/locked", &printer));
    EXPECT_EQ(printer, nullptr);
    EXPECT_STATUS("37", OpenPrinter(dir_ + "/READONLY.PRN", dir_, &printer));
    EXPECT_EQ(printer, nullptr);
  }
  // The failed open left the read-only file's contents untouched.
  EXPECT_EQ(ReadFile(dir_ + "/READONLY.PRN"), "OLD");
}

// A file size limit makes the disk "full" at a chosen byte: writes past it fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // SIGXFSZ would otherwise end the process when a write passes the limit; with it ignored, the
    // write fails with EFBIG instead.
    signal(SIGXFSZ, SIG_IGN);
    Set(bytes);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_DFL);
  }
  void Set(rlim_t bytes) {
    // Only the soft limit changes. The hard limit is kept as saved, so Lift and the destructor can
    // raise the soft limit back without privilege.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit but keeps SIGXFSZ ignored until the object is destroyed.
  void Lift() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(PrinterTest, AFullDestinationIsNotReadyAndTheRetryWritesOnlyTheRest) {
  std::string path = dir_ + "/PRN";
  std::string line1 = std::string(80, '1') + " ", line2 = std::string(80, '2') + " ";
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPrinter(path, dir_, &printer).ok());
  {
    // With 100 bytes allowed, line1's 81 bytes fit, and 19 of line2's 81 follow before the limit
    // stops it. That leaves 62 bytes for the retry.
    FileSizeLimit limit(100);
    EXPECT_TRUE(printer->Write(line1).ok());
    EXPECT_STATUS("99", printer->Write(line2));  // 19 bytes went out, then the disk was full
    EXPECT_STATUS("99", printer->Write(line2));  // still full: nothing more
    limit.Lift();
    EXPECT_TRUE(printer->Write(line2).ok());
  }
  EXPECT_TRUE(printer->Close().ok());
  // Each byte appears once, so the retry after Lift wrote only the 62 bytes still owed and not the
  // whole line again.
  EXPECT_EQ(ReadFile(path), line1 + line2);
}

TEST_F(PrinterTest, OtherBytesAfterANotReadyLineAreWrittenWhole) {
  std::string path = dir_ + "/PRN";
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPrinter(path, dir_, &printer).ok());
  {
    // Five bytes allowed: "abcde" goes out and "fgh" is held for a retry. A write of different
    // bytes drops the held rest and is written whole.
    FileSizeLimit limit(5);
    EXPECT_STATUS("99", printer->Write("abcdefgh"));
    limit.Lift();
    EXPECT_TRUE(printer->Write("XYZ").ok());  // the caller gave the line up
  }
  EXPECT_TRUE(printer->Close().ok());
  EXPECT_EQ(ReadFile(path), "abcdeXYZ");
}

TEST(MemoryPrinterTest, CollectsTheBytesAfterTheNotReadyWrites) {
  std::string sink;
  // The two "99" writes below add nothing to the sink; only the bytes accepted afterwards end up
  // there.
  auto printer = NewMemoryPrinter(&sink, 2);
  EXPECT_STATUS("99", printer->Write("line\r\n"));
  EXPECT_STATUS("99", printer->Write("line\r\n"));
  EXPECT_TRUE(printer->Write("line\r\n").ok());
  EXPECT_TRUE(printer->Write("\f").ok());
  EXPECT_TRUE(printer->Close().ok());
  // After Close the memory printer also refuses writes with "42".
  EXPECT_STATUS("42", printer->Write("late"));
  EXPECT_EQ(sink, "line\r\n\f");
}

}  // namespace
}  // namespace platform
