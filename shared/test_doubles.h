// Test doubles for program tests: a memory terminal that keeps the screen at every wait for
// a key and prints its screen to stderr when the program stops (death tests match it), and
// an indexed-file store that answers a chosen status on the Nth call of an operation.
// For unit tests of the programs; real programs never use them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_status.h"
#include "platform/indexed_file.h"
#include "platform/memory_terminal.h"

namespace shared {

// A memory terminal that records the screen before every key it hands out, and on Shutdown
// (which Program::Stop and Program::End call) writes every non-blank line to stderr as
// "L<n>:<text>" (trailing blanks removed), then "bells:<count>".
class TestTerminal : public platform::MemoryTerminal {
 public:
  // The screen while the program waited for one key.
  struct Wait {
    platform::ScreenImage image;  // cells and cursor
    // |length| cells from (line, col) as UTF-8; the whole line when |length| is 0.
    std::string TextAt(int line, int col, int length = 0) const;
    std::pair<int, int> cursor() const { return {image.cursor_line, image.cursor_col}; }
    // Whether the cell at (line, col) is emphasised; false off the screen.
    bool EmphasisedAt(int line, int col) const;
  };

  platform::Key ReadKey() override;
  void Shutdown() override;

  // One entry per key handed out, in order: waits()[0] is the screen before the first key.
  const std::vector<Wait>& waits() const { return waits_; }
  // The index of the first wait from |from| on whose screen shows |text| at (line, col);
  // -1 when none does.
  int FindWait(std::string_view text, int line, int col, int from = 0) const;
  // |probe| runs at every wait for a key, once the screen is kept and before the key is
  // handed out (and before the terminal's idle hook): a test records there what the program
  // had done by then, e.g. how often it committed.
  void set_wait_probe(std::function<void()> probe) { wait_probe_ = std::move(probe); }

 private:
  std::vector<Wait> waits_;
  std::function<void()> wait_probe_;
};

enum class FileOp { kRead, kStart, kReadNext, kReadPrevious, kWrite, kRewrite, kDelete, kCommit };

// Forwards to |base| (which must outlive it); files it opens count their operations and can
// be made to fail one call without touching the data. It must outlive the files it opens.
class FaultyIndexedFileStore : public platform::IndexedFileStore {
 public:
  explicit FaultyIndexedFileStore(platform::IndexedFileStore& base);
  ~FaultyIndexedFileStore() override;

  // The |nth| call (1 = the next) of |op| on file |name|, counted from now over every handle
  // opened from this store, answers |status| instead of running.
  void FailOn(const std::string& name, FileOp op, int nth, platform::FileStatus status);
  // Every later open of file |name| answers |status| and opens nothing.
  void FailOpen(const std::string& name, platform::FileStatus status);
  // Forgets every failure not yet given, open failures included.
  void ClearFaults();
  // How often |op| was called on file |name| through the handles opened from this store,
  // calls answered with an injected status included.
  int calls(const std::string& name, FileOp op) const;

  platform::FileStatus Open(const std::string& name, int record_length,
                            const platform::KeySpec& spec,
                            std::unique_ptr<platform::IndexedFile>* file) override;
  platform::FileStatus Create(const std::string& name, int record_length,
                              const platform::KeySpec& spec) override;

  struct Faults;

 private:
  platform::IndexedFileStore& base_;
  std::unique_ptr<Faults> faults_;
};

}  // namespace shared
