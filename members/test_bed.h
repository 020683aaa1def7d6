// For the member maintenance unit tests only: VORNGS04 run on the memory terminal and the
// in-memory indexed-file store, with a complete course, a working date, member and round
// records put in place, screens kept at every wait for a key, and file statuses injected.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "members/member_program.h"
#include "platform/indexed_file.h"
#include "platform/memory_terminal.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/launch.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"
#include "shared/test_platform.h"

namespace shared {

// Records print as their text in test failures.
inline void PrintTo(const MemberRecord& member, std::ostream* out) {
  *out << '"' << member.Format() << '"';
}

}  // namespace shared

namespace members::testing {

// The memory terminal, keeping the screen as it stood at every wait for a key; when the
// program shuts it down (a fatal stop in a death test) it writes the screen to stderr as
// "L<n>:<text>" lines, trailing blanks removed.
class RecordingTerminal : public platform::MemoryTerminal {
 public:
  platform::Key ReadKey() override {
    waits_.push_back(SaveScreen());
    probes_.push_back(probe_ ? probe_() : 0);
    return MemoryTerminal::ReadKey();
  }
  void Shutdown() override {
    for (int line = 1; line <= kLines; ++line) {
      std::string text = TextAt(line, 1, kColumns);
      text.erase(text.find_last_not_of(' ') + 1);
      if (!text.empty()) std::fprintf(stderr, "L%d:%s\n", line, text.c_str());
    }
    std::fprintf(stderr, "bells:%d\n", bells());
  }

  // |probe| is called at every wait, before the wait's idle hook runs; its values are kept.
  void set_probe(std::function<int()> probe) { probe_ = std::move(probe); }
  int ProbeAt(int index) const {
    return index < 0 || index >= wait_count() ? -1 : probes_[static_cast<size_t>(index)];
  }
  std::pair<int, int> CursorAt(int index) const {
    if (index < 0 || index >= wait_count()) return {0, 0};
    const platform::ScreenImage& image = waits_[static_cast<size_t>(index)];
    return {image.cursor_line, image.cursor_col};
  }

  int wait_count() const { return static_cast<int>(waits_.size()); }
  // |length| characters of the screen at wait |index| from (line, col); box characters
  // read as '#'.
  std::string At(int index, int line, int col, int length) const {
    if (index < 0 || index >= wait_count()) return "<no such wait>";
    const platform::ScreenImage& image = waits_[static_cast<size_t>(index)];
    std::string text;
    for (int c = col; c < col + length && c <= kColumns; ++c) {
      const char32_t ch = image.cells[static_cast<size_t>((line - 1) * kColumns + c - 1)].ch;
      text += ch < 0x80 ? static_cast<char>(ch) : '#';
    }
    return text;
  }
  // Whether the cell at (line, col) of wait |index| is emphasised.
  bool EmphasisedAt(int index, int line, int col) const {
    if (index < 0 || index >= wait_count()) return false;
    return waits_[static_cast<size_t>(index)]
        .cells[static_cast<size_t>((line - 1) * kColumns + col - 1)]
        .emphasised;
  }
  // The index of the first wait from |from| on whose screen shows |text| at (line, col);
  // -1 when none does.
  int FindWait(std::string_view text, int line, int col, int from = 0) const {
    for (int i = from; i < wait_count(); ++i) {
      if (At(i, line, col, static_cast<int>(text.size())) == text) return i;
    }
    return -1;
  }
  // The screen at wait |index|, for failure messages.
  std::string Screen(int index) const {
    std::string screen;
    for (int line = 1; line <= kLines; ++line) screen += At(index, line, 1, kColumns) + "\n";
    return screen;
  }

 private:
  std::vector<platform::ScreenImage> waits_;
  std::vector<int> probes_;
  std::function<int()> probe_;
};

enum class Op { kRead, kStart, kReadNext, kReadPrevious, kWrite, kRewrite, kDelete, kCommit };

// Forwards to a real file; the |nth| call of an operation (counted from 1) can answer an
// injected status instead, and commits are counted.
class FaultyFile : public platform::IndexedFile {
 public:
  struct Fault {
    Op op;
    int nth;
    platform::FileStatus status;
  };

  FaultyFile(std::unique_ptr<platform::IndexedFile> file, std::vector<Fault> faults,
             int* commits)
      : file_(std::move(file)), faults_(std::move(faults)), commits_(commits) {}
  int record_length() const override { return file_->record_length(); }
  const platform::KeySpec& key_spec() const override { return file_->key_spec(); }
  platform::FileStatus Read(std::string_view key, std::string* record) override {
    if (auto f = Injected(Op::kRead)) return *f;
    return file_->Read(key, record);
  }
  platform::FileStatus Start(int k, platform::Relation r, std::string_view v) override {
    if (auto f = Injected(Op::kStart)) return *f;
    return file_->Start(k, r, v);
  }
  platform::FileStatus ReadNext(std::string* record) override {
    if (auto f = Injected(Op::kReadNext)) return *f;
    return file_->ReadNext(record);
  }
  platform::FileStatus ReadPrevious(std::string* record) override {
    if (auto f = Injected(Op::kReadPrevious)) return *f;
    return file_->ReadPrevious(record);
  }
  platform::FileStatus Write(std::string_view record) override {
    if (auto f = Injected(Op::kWrite)) return *f;
    return file_->Write(record);
  }
  platform::FileStatus Rewrite(std::string_view record) override {
    if (auto f = Injected(Op::kRewrite)) return *f;
    return file_->Rewrite(record);
  }
  platform::FileStatus Delete(std::string_view key) override {
    if (auto f = Injected(Op::kDelete)) return *f;
    return file_->Delete(key);
  }
  platform::FileStatus Commit() override {
    ++*commits_;
    return file_->Commit();
  }
  platform::FileStatus Rollback() override { return file_->Rollback(); }
  platform::FileStatus Close() override { return file_->Close(); }

 private:
  std::optional<platform::FileStatus> Injected(Op op) {
    const int call = ++calls_[op];
    for (const Fault& fault : faults_) {
      if (fault.op == op && fault.nth == call) return fault.status;
    }
    return std::nullopt;
  }

  std::unique_ptr<platform::IndexedFile> file_;
  std::vector<Fault> faults_;
  int* commits_;
  std::map<Op, int> calls_;
};

// The in-memory store, with open statuses and file faults injected by file name.
class FaultyStore : public platform::IndexedFileStore {
 public:
  FaultyStore() : store_(platform::NewMemoryIndexedFileStore()) {}

  void FailOpen(const std::string& name, platform::FileStatus status) { open_[name] = status; }
  void Inject(const std::string& name, Op op, int nth, platform::FileStatus status) {
    faults_[name].push_back({op, nth, status});
  }
  // Commits of |name| through the files this store opened.
  int commits(const std::string& name) { return commits_[name]; }

  platform::FileStatus Open(const std::string& name, int record_length,
                            const platform::KeySpec& spec,
                            std::unique_ptr<platform::IndexedFile>* file) override {
    if (auto it = open_.find(name); it != open_.end()) return it->second;
    std::unique_ptr<platform::IndexedFile> opened;
    platform::FileStatus status = store_->Open(name, record_length, spec, &opened);
    if (status.exact_ok()) {
      *file = std::make_unique<FaultyFile>(std::move(opened), faults_[name], &commits_[name]);
    }
    return status;
  }
  platform::FileStatus Create(const std::string& name, int record_length,
                              const platform::KeySpec& spec) override {
    return store_->Create(name, record_length, spec);
  }
  platform::IndexedFileStore& inner() { return *store_; }

 private:
  std::unique_ptr<platform::IndexedFileStore> store_;
  std::map<std::string, platform::FileStatus> open_;
  std::map<std::string, std::vector<FaultyFile::Fault>> faults_;
  std::map<std::string, int> commits_;
};

// The test clock, keeping the message line as it stood at every clock pause (messages
// such as "Member Added!" are shown only during one).
class PauseRecordingClock : public shared::TestClock {
 public:
  // The terminal must outlive the clock.
  explicit PauseRecordingClock(platform::Terminal& terminal) : terminal_(terminal) {}
  void Pause() override {
    TestClock::Pause();
    std::string text = terminal_.TextAt(23, 3, 76);
    text.erase(text.find_last_not_of(' ') + 1);
    messages_.push_back(text);
  }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  platform::Terminal& terminal_;
  std::vector<std::string> messages_;
};

// A member record from its parts (the ID as five digits).
inline shared::MemberRecord Member(std::string id, std::string name, std::string status = "A",
                                   std::string account = "", std::string comment_1 = "",
                                   std::string comment_2 = "") {
  shared::MemberRecord member;
  member.member_number = id.substr(0, 4);
  member.member_suffix = id.substr(4, 1);
  member.member_name = shared::PadTo(name, 30);
  member.account_number = shared::PadTo(account, 8);
  member.member_status = status;
  member.comment_1 = shared::PadTo(comment_1, 30);
  member.comment_2 = shared::PadTo(comment_2, 30);
  return member;
}

// An eighteen-hole round of |member_id| played on |date_played| (YYYYMMDD).
inline shared::RoundRecord Round(std::string member_id, std::string date_played,
                                 std::string round_number = "1") {
  shared::RoundRecord round;
  round.member_number = member_id.substr(0, 4);
  round.member_suffix = member_id.substr(4, 1);
  round.date_played = date_played;
  round.tee_area = "2";
  round.round_type = "3";
  round.round_number = round_number;
  round.accounting_date = date_played;
  round.score = std::string(18, '4');
  return round;
}

// The data files with a complete course ("PINE VALLEY" / "SATURDAY GROUP"), DATE.CTL
// holding 12/12/2026, and the program context over the memory terminal.
class TestBed {
 public:
  TestBed() {
    for (const shared::DataFileLayout& layout : shared::kDataFiles) {
      EXPECT_TRUE(store_.Create(std::string(layout.name), layout.record_length,
                                shared::KeySpecOf(layout.file))
                      .exact_ok());
    }
    for (std::string_view tee : shared::kTeeAreas) {
      shared::CourseRecord course;
      course.tee_area = std::string(tee);
      course.course_name = shared::PadTo("PINE VALLEY", 25);
      course.group_name = shared::PadTo("SATURDAY GROUP", 25);
      course.hole_par = std::string(18, '4');
      shared::UpdateParTotals(&course);
      Put(shared::DataFile::kCourse, course.Format());
    }
    text_files_.Put("DATE.CTL", {"12122026"});
  }

  RecordingTerminal& terminal() { return terminal_; }
  FaultyStore& store() { return store_; }
  shared::TestTextFiles& text_files() { return text_files_; }
  PauseRecordingClock& clock() { return clock_; }

  void AddMember(const shared::MemberRecord& member) {
    Put(shared::DataFile::kMembers, member.Format());
  }
  void AddRound(const shared::RoundRecord& round) {
    Put(shared::DataFile::kRounds, round.Format());
  }

  // Runs VORNGS04 with |switch_list| on the keys scripted so far, then ends the program
  // (files closed) and returns Run's return code.
  int Run(std::string_view switch_list) {
    shared::Program program("VORNGS04", terminal_, store_, text_files_, clock_);
    return program.End(members::Run(program, shared::Switches::Parse(switch_list)));
  }

  // Every record of |file| in primary-key order.
  std::vector<std::string> Records(shared::DataFile file) {
    std::unique_ptr<platform::IndexedFile> opened;
    EXPECT_TRUE(shared::OpenDataFile(store_.inner(), file, &opened).exact_ok());
    std::vector<std::string> records;
    if (!opened || !opened->Start(0, platform::Relation::kNotLess, "").exact_ok()) return records;
    std::string record;
    while (opened->ReadNext(&record).ok()) records.push_back(record);
    return records;
  }
  std::vector<shared::MemberRecord> Members() {
    std::vector<shared::MemberRecord> members;
    for (const std::string& r : Records(shared::DataFile::kMembers)) {
      members.push_back(shared::MemberRecord::Parse(r));
    }
    return members;
  }
  // The primary keys of the rounds in the file.
  std::vector<std::string> RoundKeys() {
    std::vector<std::string> keys;
    for (const std::string& r : Records(shared::DataFile::kRounds)) keys.push_back(r.substr(0, 16));
    return keys;
  }

 private:
  void Put(shared::DataFile file, const std::string& record) {
    std::unique_ptr<platform::IndexedFile> opened;
    ASSERT_TRUE(shared::OpenDataFile(store_.inner(), file, &opened).exact_ok());
    ASSERT_TRUE(opened->Write(record).ok());
    ASSERT_TRUE(opened->Close().exact_ok());
  }

  RecordingTerminal terminal_;
  FaultyStore store_;
  shared::TestTextFiles text_files_;
  PauseRecordingClock clock_{terminal_};
};

// A file status injected into one operation and the in-screen fatal error it must give.
struct FatalCase {
  const char* what;
  const char* file;
  Op op;
  int nth;
  platform::FileStatus status;
  const char* message;  // with the status, e.g. "MEMBER FILE WRITE ERROR = 30"
};

// Injects |fatal| into |bed| (a fresh one: the injection and keys stay in it), runs VORNGS04
// with |switch_list| on |keys| and Enter for the pause, and expects the message at line 23
// column 3 beside "Press [Enter]", and return code 9.
inline void ExpectFatalInScreen(TestBed& bed, const FatalCase& fatal, const char* switch_list,
                                const std::string& keys) {
  bed.store().Inject(fatal.file, fatal.op, fatal.nth, fatal.status);
  bed.terminal().Script(keys + "<Enter>");
  EXPECT_EXIT(bed.Run(switch_list), ::testing::ExitedWithCode(9),
              std::string("L23:║ ") + fatal.message + " +Press \\[Enter\\]");
}

}  // namespace members::testing
