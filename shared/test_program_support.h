// Support for the unit tests of the programs: the three data files created in a memory
// store and filled with records, read back in primary-key order, and a clock that keeps the
// message line at every clock pause. For tests only; real programs never use it.
#pragma once

#include <string>
#include <vector>

#include "platform/file_status.h"
#include "platform/indexed_file.h"
#include "platform/terminal.h"
#include "shared/data_files.h"
#include "shared/test_platform.h"

namespace shared {

// Creates GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT, empty, in |store|: "00" or the status of
// the first create that failed.
platform::FileStatus CreateDataFiles(platform::IndexedFileStore& store);

// Writes |records| into |file| of |store|: "00" (also when a write gave "02") or the status
// of the first open, write or close that failed.
platform::FileStatus LoadRecords(platform::IndexedFileStore& store, DataFile file,
                                 const std::vector<std::string>& records);

// The records of |file| in primary-key order; empty when the file holds none or cannot be
// opened.
std::vector<std::string> DumpRecords(platform::IndexedFileStore& store, DataFile file);

// A test clock that keeps the message line (columns 3-78, trailing blanks removed) at every
// clock pause, so that a test sees the messages that were shown without a wait for a key.
class MessageClock : public TestClock {
 public:
  // The terminal must outlive the clock.
  explicit MessageClock(const platform::Terminal& terminal) : terminal_(terminal) {}
  void Pause() override;
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  const platform::Terminal& terminal_;
  std::vector<std::string> messages_;
};

}  // namespace shared
