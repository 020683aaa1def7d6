// The fault suite's shared helpers: run sizes, seeds, launches, the data file check and
// the processes the tests start.
#include "tests/reliability/reliability_support.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include "gtest/gtest.h"
#include "platform/indexed_file.h"
#include "platform/indexed_file_check.h"
#include "shared/date_check.h"

namespace reliability {
namespace {

using shared::DataFile;

constexpr DataFile kAllFiles[] = {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse};

// Reads the file byte for byte; a missing or unreadable file gives an empty string rather than an
// error.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// An empty text is not a number here, so a field cut short by a short record fails the check.
bool Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
// Unlike Digits, an empty text passes, so a caller that must not accept an empty field checks its
// length first.
bool OnlyOf(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}
bool ValidStoredDate(std::string_view stored) {
  return stored.size() == 8 && shared::IsValidDate(shared::StoredToEntry(stored));
}
// Member number "0001"-"9999" and suffix "1"-"9" at the start of |record|.
bool ValidMemberId(std::string_view record) {
  return Digits(record.substr(0, 5)) && record.substr(0, 4) != "0000" && record[4] != '0';
}

// What is wrong with round record |r| ("" when nothing).
std::string RoundFault(std::string_view r) {
  if (!ValidMemberId(r)) return "member ID";
  if (!ValidStoredDate(r.substr(5, 8))) return "date played";
  if (!OnlyOf(r.substr(13, 1), "123")) return "tee area";
  if (!OnlyOf(r.substr(14, 1), "123")) return "round type";
  if (!OnlyOf(r.substr(15, 1), "123456789")) return "round number";
  if (!ValidStoredDate(r.substr(16, 8))) return "accounting date";
  if (!Digits(r.substr(24, 18))) return "score";
  if (!OnlyOf(r.substr(42, 18), "01234")) return "putts";
  if (!OnlyOf(r.substr(60, 18), "* ")) return "penalty";
  if (!OnlyOf(r.substr(78, 18), "*- ")) return "fairway";
  if (!OnlyOf(r.substr(96, 18), "* ")) return "green";
  return "";
}

// The name is offsets 5-34 and the status byte is offset 43, the layout MemberLine writes.
std::string MemberFault(std::string_view m) {
  if (!ValidMemberId(m)) return "member ID";
  const std::string_view name = m.substr(5, 30);
  if (name.find_first_not_of(' ') == std::string_view::npos) return "blank name";
  if (name.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos) {
    return "name not in upper case";
  }
  if (!OnlyOf(m.substr(43, 1), "AI")) return "member status";
  return "";
}

// Any character but a digit adds nothing, and the sum is kept to two digits to match the
// two-character totals stored in the record.
int ParSum(std::string_view pars) {
  int sum = 0;
  for (char c : pars) sum += (c >= '0' && c <= '9') ? c - '0' : 0;
  return sum % 100;
}

// A record with total "00" is accepted whatever else it holds; otherwise the three stored totals
// at offsets 51-56 must match the pars, e.g. nine 4s on each nine give front 36, back 36 and the
// expected "363672".
std::string CourseFault(std::string_view c) {
  if (!OnlyOf(c.substr(0, 1), "123")) return "tee area";
  const std::string_view total = c.substr(55, 2);
  if (total == "00") return "";  // a tee area not yet set up
  const std::string_view pars = c.substr(57, 18);
  if (!OnlyOf(pars, "345")) return "hole par";
  const int front = ParSum(pars.substr(0, 9));
  const int back = ParSum(pars.substr(9, 9));
  char expected[8];
  std::snprintf(expected, sizeof expected, "%02d%02d%02d", front, back, (front + back) % 100);
  if (c.substr(51, 6) != expected) return "par totals";
  return "";
}

// Runs only in the forked child and never returns: 126 when the input cannot be opened or the
// directory entered, 127 when exec fails.
void ExecInChild(const std::vector<std::string>& argv, const std::string& dir,
                 const std::string& input_path, int out_fd, int err_fd) {
  int in_fd = input_path.empty() ? open("/dev/null", O_RDONLY) : open(input_path.c_str(), O_RDONLY);
  if (in_fd < 0 || chdir(dir.c_str()) != 0) _exit(126);
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // An ignored SIGPIPE would stay ignored across exec, so the tool gets the default back.
  signal(SIGPIPE, SIG_DFL);
  // execv does no PATH search, so argv[0] must be a path, as DataTool and Rebuild give.
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

// Falls back to |ci_default| for an unset or empty variable, trailing text ("300x") or a value of
// zero or below.
long Knob(const char* name, long ci_default) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return ci_default;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (end != nullptr && *end == '\0' && value > 0) ? value : ci_default;
}

// The seed is printed and recorded so a failing run can be repeated by setting PARSCRIBE_SEED to
// it.
std::mt19937_64 SeededRandom(const std::string& what) {
  uint64_t seed = static_cast<uint64_t>(Knob("PARSCRIBE_SEED", 0));
  // Knob never returns 0 for a set variable, so 0 here means no seed was given and the clock picks
  // one.
  if (seed == 0) {
    // The remainder keeps the seed below 1000000007, which fits a long, so Knob can read the
    // printed seed back.
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() %
                                 1000000007);
  }
  std::cerr << what << ": PARSCRIBE_SEED=" << seed << "\n";
  testing::Test::RecordProperty("seed", std::to_string(seed));
  return std::mt19937_64(seed);
}

long Between(std::mt19937_64& random, long low, long high) {
  return std::uniform_int_distribution<long>(low, high)(random);
}

const std::vector<Launch>& ChildLaunches() {
  // Built once on first call and shared by every later caller; it holds 17 launches.
  static const std::vector<Launch> launches = [] {
    const std::vector<DataFile> all = {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse};
    const std::vector<DataFile> course = {DataFile::kCourse};
    const std::vector<DataFile> members = {DataFile::kMembers, DataFile::kCourse};
    return std::vector<Launch>{
        {"VORNGS01", "(+1+5)", all, true},     {"VORNGS01", "(+2+5)", all, true},
        {"VORNGS01", "(+3+5)", all, true},     {"VORNGS02", "(+5)", all, true},
        {"VORNGS04", "(+1+5)", all, true},     {"VORNGS04", "(+2+5)", all, true},
        {"VORNGS04", "(+3+5)", all, true},     {"VORNGS05", "(+5)", course, false},
        {"VORNGS06", "(+5)", course, false},   {"VORNGS07", "(+5)", all, true},
        {"VORNGS10", "(+1+5)", members, true}, {"VORNGS10", "(+2+5)", members, true},
        {"VORNGS12", "(+5)", all, true},       {"VORNGS13", "(+5)", all, true},
        {"VORNGS03", "(+5)", all, true},       {"VORNGS11", "(+1+5)", all, true},
        {"VORNGS11", "(+2+5)", all, true},
    };
  }();
  return launches;
}

// Checks only that the program file in the build directory is executable by this process.
bool Built(const std::string& program) {
  return access((e2e::BinDir() + "/" + program).c_str(), X_OK) == 0;
}

// With no fault options the launch is left as it was; otherwise fault_launch, its options and "--"
// are put in front.
e2e::ChildOptions UnderFault(const std::vector<std::string>& fault_options,
                             e2e::ChildOptions options) {
  if (fault_options.empty()) return options;
  options.launcher = {e2e::TestBinDir() + "/fault_launch"};
  options.launcher.insert(options.launcher.end(), fault_options.begin(), fault_options.end());
  options.launcher.push_back("--");
  return options;
}

bool MountSmallDisk(const std::string& from, const std::string& dir, long room) {
  // Static, so the process leaves the shared mount namespace once; making / private recursively
  // keeps the tmpfs mounts that follow from reaching the host. Without the rights for either call
  // every request returns false.
  static const bool own_namespace =
      unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  if (!own_namespace) return false;
  // A fresh 4 MB tmpfs over |dir| per call, onto which the files of |from| are copied.
  if (mount("parscribe-small-disk", dir.c_str(), "tmpfs", 0, "size=4m,mode=0777") != 0)
    return false;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
    std::filesystem::copy(entry.path(), dir + "/" + entry.path().filename().string(), error);
    if (error) return false;
  }
  // Fill it, then give back what is to be left.
  const std::string filler = dir + "/FILLER";
  const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::string block(4096, 'f');
  long written = 0;
  // Writes 4 KiB blocks until a write comes up short, which on this tmpfs means it is full.
  while (write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
    written += static_cast<long>(block.size());
  }
  // Truncating frees |room| bytes; e.g. 4000 blocks written with room 32768 leaves 16384000 -
  // 32768 bytes of filler. A room of 0 leaves the disk full, and a room above what was written
  // empties the filler.
  const bool shrunk = ftruncate(fd, std::max(0L, written - room)) == 0;
  close(fd);
  return shrunk;
}

// Maps each record by its primary key; an open or read failure is reported as a test failure and
// whatever was read so far is returned.
std::map<std::string, std::string> ReadRecords(const std::string& path, DataFile file) {
  std::map<std::string, std::string> records;
  const shared::DataFileLayout& layout = shared::LayoutOf(file);
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<platform::IndexedFile> opened;
  platform::FileStatus status =
      store->Open(path, layout.record_length, shared::KeySpecOf(file), &opened);
  if (!status.exact_ok()) {
    ADD_FAILURE() << "cannot open " << path << ": " << status.str();
    return records;
  }
  // An empty key with "not less" places the read at the first record in primary key order.
  status = opened->Start(0, platform::Relation::kNotLess, "");
  std::string record;
  while (status.ok()) {
    status = opened->ReadNext(&record);
    if (status.ok()) records[opened->key_spec().keys[0].Extract(record)] = record;
  }
  // Reaching the end, or finding nothing at all in an empty file, ends the loop normally; any
  // other status is a read fault.
  if (!status.at_end() && !status.not_found()) {
    ADD_FAILURE() << "reading " << path << " stopped with " << status.str();
  }
  (void)opened->Close();
  return records;
}

// Works in two passes: first each file's structure and stored layout, and only when all three
// pass, the records. |read| is cleared first and, when given, receives what was read.
std::string CheckDataFiles(const std::string& dir, FileContents* read) {
  std::string faults;
  auto fault = [&](const std::string& line) { faults += line + "\n"; };
  FileContents own;
  FileContents& contents = read != nullptr ? *read : own;
  contents.clear();
  for (DataFile file : kAllFiles) {
    const shared::DataFileLayout& layout = shared::LayoutOf(file);
    const std::string path = dir + "/" + std::string(layout.name);
    platform::IndexedFileCheck check;
    platform::FileStatus status = platform::CheckIndexedFile(path, &check);
    if (!status.exact_ok() || !check.sound()) {
      fault(std::string(layout.name) + ": " + status.str() + " " + check.Summary());
      continue;
    }
    if (check.record_length != layout.record_length || check.key_spec != layout.key_spec) {
      fault(std::string(layout.name) + ": stored layout " + std::to_string(check.record_length) +
            " " + check.key_spec);
      continue;
    }
    contents[file] = ReadRecords(path, file);
  }
  // A damaged file is reported without record checks, since its records cannot be relied on.
  if (!faults.empty()) return faults;

  int shown = 0;  // a damaged file is not listed record by record
  auto record_fault = [&](std::string_view file, const std::string& record,
                          const std::string& what) {
    // Only records at fault count toward the limit; past ten they are counted but not listed, and
    // the total beyond ten is reported at the end.
    if (what.empty() || ++shown > 10) return;
    fault(std::string(file) + ": " + what + " in \"" + record + "\"");
  };
  for (const auto& [key, record] : contents[DataFile::kMembers]) {
    record_fault("MEMBER.DAT", record, MemberFault(record));
  }
  for (const auto& [key, record] : contents[DataFile::kRounds]) {
    record_fault("GOLFSTAT.DAT", record, RoundFault(record));
    // A round's first five characters are its member ID, which must be a key in MEMBER.DAT.
    if (contents[DataFile::kMembers].count(record.substr(0, 5)) == 0) {
      record_fault("GOLFSTAT.DAT", record, "round without its member");
    }
  }
  const auto& course = contents[DataFile::kCourse];
  // COURSE.DAT must hold exactly the keys "1", "2" and "3".
  if (course.size() != 3 || !course.count("1") || !course.count("2") || !course.count("3")) {
    fault("COURSE.DAT: holds " + std::to_string(course.size()) + " records, not tee areas 1-3");
  }
  for (const auto& [key, record] : course) record_fault("COURSE.DAT", record, CourseFault(record));
  if (shown > 10) fault("... " + std::to_string(shown - 10) + " more records at fault");
  return faults;
}

// Output and errors go to temporary files read back after the tool ends. When the files or the
// fork fail, |run| keeps its default code.
ToolRun RunTool(const std::vector<std::string>& argv, const std::string& dir,
                const std::string& input_path) {
  ToolRun run;
  char out_name[] = "/tmp/parscribe-tool-out-XXXXXX";
  char err_name[] = "/tmp/parscribe-tool-err-XXXXXX";
  const int out_fd = mkstemp(out_name);
  const int err_fd = mkstemp(err_name);
  if (out_fd < 0 || err_fd < 0) return run;
  // Flushing before fork leaves no buffered stdio output behind to be copied into the child.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) ExecInChild(argv, dir, input_path, out_fd, err_fd);
  close(out_fd);
  close(err_fd);
  if (pid > 0) run.code = WaitTool(pid);
  run.out = ReadWhole(out_name);
  run.err = ReadWhole(err_name);
  unlink(out_name);
  unlink(err_name);
  return run;
}

// Discards the tool's output and does not wait: the caller must reap it with WaitTool, which is
// also how it learns the peak memory.
pid_t SpawnTool(const std::vector<std::string>& argv, const std::string& dir,
                const std::string& input_path) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null_fd = open("/dev/null", O_WRONLY);
    ExecInChild(argv, dir, input_path, null_fd, null_fd);
  }
  return pid;
}

int WaitTool(pid_t pid, long* peak_kb) {
  int status = 0;
  rusage usage{};
  // wait4 is retried when a signal interrupts it; any other error gives -1.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) return -1;
  }
  // ru_maxrss is in KiB on Linux.
  if (peak_kb != nullptr) *peak_kb = usage.ru_maxrss;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A death by signal maps to 128 plus its number, as shells report it, e.g. 139 for SIGSEGV.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}


// Returns a printable name for the key sent, for the soak's failure message.
std::string SendRandomKey(e2e::PtyProgram& p, std::mt19937_64& random) {
  static constexpr std::string_view kDigits = "0123456789";
  static constexpr std::string_view kLetters = "YNQSRCHEyqnsrabcxzAJKLTUXIPOZ*-/";
  static constexpr std::string_view kOdd = " !#$%&'()+,.:;<=>?@[]^_`{|}~";
  // A roll of 0-99 sets the mix: 25% digits, 20% letters, 18% Enter, 5% Esc, 10% F1-F7, 2% F8-F12,
  // 6% Up, 9% other movement or editing keys and 5% punctuation.
  const long roll = Between(random, 0, 99);
  auto pick = [&](std::string_view from) {
    return std::string(
        1, from[static_cast<size_t>(Between(random, 0, static_cast<long>(from.size()) - 1))]);
  };
  if (roll < 25) {
    const std::string key = pick(kDigits);
    p.Type(key);
    return key;
  }
  if (roll < 45) {
    const std::string key = pick(kLetters);
    p.Type(key);
    return key;
  }
  if (roll < 63) {
    p.Enter();
    return "Enter";
  }
  if (roll < 68) {
    p.Esc();
    return "Esc";
  }
  if (roll < 78) {
    const int n = static_cast<int>(Between(random, 1, 7));
    p.F(n);
    return "F" + std::to_string(n);
  }
  if (roll < 80) {
    const int n = static_cast<int>(Between(random, 8, 12));
    p.F(n);
    return "F" + std::to_string(n);
  }
  if (roll < 86) {
    p.Up();
    return "Up";
  }
  if (roll < 95) {
    // The nine percent left for movement and editing is split evenly across seven keys.
    switch (Between(random, 0, 6)) {
      case 0:
        p.Down();
        return "Down";
      case 1:
        p.Left();
        return "Left";
      case 2:
        p.Right();
        return "Right";
      case 3:
        p.Home();
        return "Home";
      case 4:
        p.End();
        return "End";
      case 5:
        p.Backspace();
        return "Backspace";
      default:
        p.Delete();
        return "Delete";
    }
  }
  const std::string key = pick(kOdd);
  p.Type(key);
  return key;
}

std::string SendControlKey(e2e::PtyProgram& p, std::mt19937_64& random) {
  // Tab, Ctrl-C, Ctrl-Z, Ctrl-S, Ctrl-Q, Ctrl-\, Ctrl-D, a NUL.
  static constexpr char kControls[] = {'\t', 3, 26, 19, 17, 28, 4, 0};
  const char c = kControls[Between(random, 0, 7)];
  // Sent as one raw byte, so a NUL goes out too.
  p.Send(std::string_view(&c, 1));
  // Adding 64 gives the caret letter, e.g. 3 becomes "Ctrl-C", Tab (9) "Ctrl-I" and NUL "Ctrl-@".
  return "Ctrl-" + std::string(1, static_cast<char>(c + 64));
}

bool WaitIdle(e2e::PtyProgram& p, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    p.Settle(30);
    // The program's session is checked as well as the program itself, so children it started
    // count.
    if (!p.running() || !e2e::SessionRunning(p.pid())) return true;
  }
  return false;
}

// Returns false at the first screen that fails to appear; true means only that the keys were sent,
// not that the delete went through.
bool AskMemberDelete(e2e::PtyProgram& p, const std::string& number, const std::string& suffix,
                     bool acknowledge) {
  if (!p.WaitForCursor(10, 31, 10000)) return false;
  p.Type(number + "\r");
  if (!p.WaitForCursor(10, 39)) return false;
  p.Type(suffix + "\r");
  if (!p.WaitForText("F5=MODIFY   F6=DELETE") || !p.WaitForCursor(23, 60)) return false;
  p.F(6);
  if (!p.WaitFor("Delete This Record? (Y/N): ", 23, 3)) return false;
  // With |acknowledge| a second Enter answers the message that follows the Y.
  p.Type(acknowledge ? "y\r\r" : "y\r");
  return true;
}

std::string DataTool() { return e2e::BinDir() + "/parscribe"; }
std::string Rebuild() { return e2e::BinDir() + "/REBUILD"; }

// Builds a 104-character record: five-character id, name padded to offset 35, then the account
// text with status 'A' at offset 43.
std::string MemberLine(int number, int suffix, const std::string& name) {
  char id[8];
  std::snprintf(id, sizeof id, "%04d%d", number, suffix);
  std::string line = std::string(id) + name;
  line.resize(35, ' ');
  line += "ACCT    A";
  line.resize(104, ' ');
  return line;
}

// |date| and |accounting| must each be eight characters for the hole fields to start at offset 24,
// where RoundFault looks for them.
std::string RoundLine(int number, int suffix, const std::string& date, char round_number,
                      const std::string& accounting) {
  char id[8];
  std::snprintf(id, sizeof id, "%04d%d", number, suffix);
  // An eighteen-hole round from the Middle tee area of a course of par 4 holes.
  return std::string(id) + date + "23" + round_number + accounting + std::string(18, '5') +
         std::string(18, '2') + std::string(18, ' ') + std::string(18, '*') + std::string(18, ' ');
}

}  // namespace reliability
