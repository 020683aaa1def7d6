// The round number of a new round: the lowest of 1-9 not yet used by a round of the same
// member, date played, tee area and round type, found by reads on the primary key.
#pragma once

#include "platform/file_status.h"
#include "shared/round_file.h"

namespace round_entry {

enum class RoundNumberResult {
  kAssigned,  // round->round_number holds the free number
  kAllTaken,  // rounds 1-9 all exist
  kFailed,    // a read gave a status other than "00" or "23" (in *status)
};

// Puts |round_type| into the record and tries the round numbers 1 to 9 in turn, reading
// GOLFSTAT.DAT by the primary key (positions 1-16) until a read gives "23". REQUIRES:
// member ID, date played and tee area are set. On kAllTaken the record holds number 9.
RoundNumberResult AssignRoundNumber(shared::RoundFile& rounds, char round_type,
                                    shared::RoundRecord* round, platform::FileStatus* status);

}  // namespace round_entry
