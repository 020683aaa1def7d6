// The cascade delete of a member's rounds from GOLFSTAT.DAT, and the rounds-deleted counter
// that shows its progress on the message line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "shared/data_files.h"
#include "shared/round_file.h"

namespace members {

struct CascadeResult {
  int rounds_deleted = 0;
  // "00" when every round of the member is gone; otherwise the failing status and the
  // operation (kRead for a start or read, kDelete) that gave it.
  platform::FileStatus status;
  shared::FileOperation failed_operation = shared::FileOperation::kRead;
};

// Deletes every round whose member ID is |member_id|: starts the round file at key greater
// than the member ID followed by eleven "0" characters on the primary key, then reads next
// and deletes while the member ID matches. |on_deleted| is called with the running count
// after each delete. Stops at the first unexpected status: a start other than "00" or "23"
// ("23": the member has no rounds after it), a read other than success or "10", a delete
// other than "00". Changes nothing but the round file; nothing is committed here.
CascadeResult CascadeDeleteRounds(shared::RoundFile& rounds, std::string_view member_id,
                                  const std::function<void(int)>& on_deleted);

// The rounds-deleted counter at line 23 column 24: seven characters, leading zeros as
// blanks and a comma from 1,000 on ("      7", "  1,234").
std::string RoundsDeletedText(int count);

// Shows the counter while a cascade runs, at most once every kIntervalMillis so that a
// long cascade is not slowed down by the screen; Finish always shows the final count.
// The terminal and the clock must outlive the counter.
class RoundsDeletedCounter {
 public:
  static constexpr long long kIntervalMillis = 40;

  // Shows the count 0 at once.
  RoundsDeletedCounter(platform::Terminal& terminal, platform::Clock& clock);
  void Update(int count);
  void Finish(int count);
  int times_shown() const { return times_shown_; }

 private:
  void Show(int count);

  platform::Terminal& terminal_;
  platform::Clock& clock_;
  long long last_shown_;
  int times_shown_ = 0;
};

}  // namespace members
