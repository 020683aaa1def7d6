// The recording terminal and the fault-injecting indexed-file store for program tests.
#include "shared/test_doubles.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "platform/screen_grid.h"

namespace shared {

// The screen is kept before the probe runs and before the base terminal hands out the key. Each
// wait entry therefore shows the screen as the user saw it when the key was asked for.
platform::Key TestTerminal::ReadKey() {
  waits_.push_back({SaveScreen()});
  if (wait_probe_) wait_probe_();
  return MemoryTerminal::ReadKey();
}

// A negative |from| starts at 0. Only text.size() cells are read at (line, col), so a longer text
// on the screen matches when it starts with |text|.
int TestTerminal::FindWait(std::string_view text, int line, int col, int from) const {
  for (int i = std::max(from, 0); i < static_cast<int>(waits_.size()); ++i) {
    if (waits_[static_cast<size_t>(i)].TextAt(line, col, static_cast<int>(text.size())) ==
        text) {
      return i;
    }
  }
  return -1;
}

void TestTerminal::Shutdown() {
  for (int line = 1; line <= kLines; ++line) {
    std::string text = TextAt(line, 1, kColumns);
    // On an all-blank line, find_last_not_of gives npos, and npos + 1 wraps to 0. The line is then
    // erased completely and is not printed.
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) std::fprintf(stderr, "L%d:%s\n", line, text.c_str());
  }
  std::fprintf(stderr, "bells:%d\n", bells());
  // The flush makes the screen dump reach stderr before the program stops, which the death tests
  // depend on.
  std::fflush(stderr);
}

// Each query rebuilds a fresh grid from the saved image. A |length| of 0 reads from |col| to the
// end of the line, kColumns - col + 1 cells.
std::string TestTerminal::Wait::TextAt(int line, int col, int length) const {
  platform::ScreenGrid grid;
  grid.Restore(image);
  return grid.TextAt(line, col, length > 0 ? length : platform::Terminal::kColumns - col + 1);
}

bool TestTerminal::Wait::EmphasisedAt(int line, int col) const {
  platform::ScreenGrid grid;
  grid.Restore(image);
  return grid.At(line, col).emphasised;
}

// One Faults object is owned by the store and shared by reference with every file the store opens.
// That is why counts and faults span all handles to the same name.
struct FaultyIndexedFileStore::Faults {
  struct Fault {
    int calls_left;  // the failing call is the one that brings this to 0
    platform::FileStatus status;
  };
  std::map<std::pair<std::string, FileOp>, Fault> pending;
  std::map<std::string, platform::FileStatus> open_failures;
  std::map<std::pair<std::string, FileOp>, int> calls;

  // Counts this call of |op| on |name|; true (and |*status| set) when it is the one to fail.
  bool Fails(const std::string& name, FileOp op, platform::FileStatus* status) {
    // The call is counted before any fault is checked, so injected failures show up in calls().
    // For example, after FailOn(name, kRead, 3, s), reads one and two run and read three answers
    // s. The fault is then erased, so read four runs. An |nth| of 0 or less fails the very next
    // call.
    ++calls[{name, op}];
    auto it = pending.find({name, op});
    if (it == pending.end() || --it->second.calls_left > 0) return false;
    *status = it->second.status;
    pending.erase(it);
    return true;
  }
};

namespace {

// Only the operations that go through Call can be counted or failed. Rollback and Close always go
// straight to the wrapped file.
class FaultyFile : public platform::IndexedFile {
 public:
  // |faults| belongs to the store, which must outlive this file.
  FaultyFile(std::unique_ptr<platform::IndexedFile> file, std::string name,
             FaultyIndexedFileStore::Faults& faults)
      : file_(std::move(file)), name_(std::move(name)), faults_(faults) {}

  int record_length() const override { return file_->record_length(); }
  const platform::KeySpec& key_spec() const override { return file_->key_spec(); }
  platform::FileStatus Read(std::string_view key, std::string* record) override {
    return Call(FileOp::kRead, [&] { return file_->Read(key, record); });
  }
  platform::FileStatus Start(int key, platform::Relation relation,
                             std::string_view value) override {
    return Call(FileOp::kStart, [&] { return file_->Start(key, relation, value); });
  }
  platform::FileStatus ReadNext(std::string* record) override {
    return Call(FileOp::kReadNext, [&] { return file_->ReadNext(record); });
  }
  platform::FileStatus ReadPrevious(std::string* record) override {
    return Call(FileOp::kReadPrevious, [&] { return file_->ReadPrevious(record); });
  }
  platform::FileStatus Write(std::string_view record) override {
    return Call(FileOp::kWrite, [&] { return file_->Write(record); });
  }
  platform::FileStatus Rewrite(std::string_view record) override {
    return Call(FileOp::kRewrite, [&] { return file_->Rewrite(record); });
  }
  platform::FileStatus Delete(std::string_view key) override {
    return Call(FileOp::kDelete, [&] { return file_->Delete(key); });
  }
  platform::FileStatus Commit() override {
    return Call(FileOp::kCommit, [&] { return file_->Commit(); });
  }
  platform::FileStatus Rollback() override { return file_->Rollback(); }
  platform::FileStatus Close() override { return file_->Close(); }

 private:
  template <typename Operation>
  platform::FileStatus Call(FileOp op, Operation operation) {
    platform::FileStatus status;
    if (faults_.Fails(name_, op, &status)) return status;
    return operation();
  }

  std::unique_ptr<platform::IndexedFile> file_;
  std::string name_;
  FaultyIndexedFileStore::Faults& faults_;
};

}  // namespace

FaultyIndexedFileStore::FaultyIndexedFileStore(platform::IndexedFileStore& base)
    : base_(base), faults_(std::make_unique<Faults>()) {}

FaultyIndexedFileStore::~FaultyIndexedFileStore() = default;

// A second FailOn for the same name and operation replaces the pending one. Its countdown starts
// at this call, whatever calls() already holds.
void FaultyIndexedFileStore::FailOn(const std::string& name, FileOp op, int nth,
                                    platform::FileStatus status) {
  faults_->pending[{name, op}] = {nth, status};
}

void FaultyIndexedFileStore::FailOpen(const std::string& name, platform::FileStatus status) {
  faults_->open_failures[name] = status;
}

// The call counts are kept, and only the faults not yet given are forgotten.
void FaultyIndexedFileStore::ClearFaults() {
  faults_->pending.clear();
  faults_->open_failures.clear();
}

int FaultyIndexedFileStore::calls(const std::string& name, FileOp op) const {
  auto it = faults_->calls.find({name, op});
  return it == faults_->calls.end() ? 0 : it->second;
}

platform::FileStatus FaultyIndexedFileStore::Open(const std::string& name, int record_length,
                                                  const platform::KeySpec& spec,
                                                  std::unique_ptr<platform::IndexedFile>* file) {
  // Open failures are never erased when given, so each open of that name keeps failing until
  // ClearFaults. In that case |*file| is left untouched.
  if (auto it = faults_->open_failures.find(name); it != faults_->open_failures.end()) {
    return it->second;
  }
  std::unique_ptr<platform::IndexedFile> opened;
  platform::FileStatus status = base_.Open(name, record_length, spec, &opened);
  // Only a successful open is wrapped, so only files opened this way count their operations and
  // can be failed.
  if (status.exact_ok()) *file = std::make_unique<FaultyFile>(std::move(opened), name, *faults_);
  return status;
}

platform::FileStatus FaultyIndexedFileStore::Create(const std::string& name, int record_length,
                                                    const platform::KeySpec& spec) {
  // Creation is forwarded as is and can never be failed.
  return base_.Create(name, record_length, spec);
}

}  // namespace shared
