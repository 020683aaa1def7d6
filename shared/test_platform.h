// Test doubles for the platform facilities that have no in-memory version of their own:
// text files kept in memory (with injected statuses) and a clock with a fixed date.
// For unit tests of shared/ and of the programs; real programs never use them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_status.h"
#include "platform/system.h"
#include "platform/text_file.h"

namespace shared {

// Text files in memory, by name. A file that was never written is missing ("35").
class TestTextFiles : public platform::TextFiles {
 public:
  // Sets the lines of |name| as if it had been written.
  void Put(const std::string& name, std::vector<std::string> lines) { files_[name] = lines; }
  // The lines of |name|, or nullopt when it does not exist.
  std::optional<std::vector<std::string>> Get(const std::string& name) const;
  // Every later read (write) answers |status| without touching the files, until reset
  // with Ok().
  void FailReads(platform::FileStatus status) { read_failure_ = status; }
  void FailWrites(platform::FileStatus status) { write_failure_ = status; }

  platform::FileStatus ReadFirstLine(const std::string& name, std::string* line) override;
  platform::FileStatus WriteLines(const std::string& name,
                                  const std::vector<std::string>& lines) override;

 private:
  std::map<std::string, std::vector<std::string>> files_;
  platform::FileStatus read_failure_;
  platform::FileStatus write_failure_;
};

// A clock whose system date is set by the test and whose pause returns at once.
class TestClock : public platform::Clock {
 public:
  explicit TestClock(std::string yymmdd = "240615") : yymmdd_(std::move(yymmdd)) {}
  void set_system_date(std::string yymmdd) { yymmdd_ = std::move(yymmdd); }
  int pauses() const { return pauses_; }

  std::string SystemDateYYMMDD() override { return yymmdd_; }
  void Pause() override { ++pauses_; }
  long long MonotonicMillis() override { return millis_ += 10; }

 private:
  std::string yymmdd_;
  int pauses_ = 0;
  long long millis_ = 0;
};

}  // namespace shared
