// The free round number search.
#include "round_entry/round_number.h"

namespace round_entry {

// The first read that gives "23" leaves that number in the record. Any other status than "00"
// returns kFailed with the status kept. For example, with rounds 1 and 3 stored, reads of 1 and
// then 2 give "00" and "23", so the result is 2.
RoundNumberResult AssignRoundNumber(shared::RoundFile& rounds, char round_type,
                                    shared::RoundRecord* round, platform::FileStatus* status) {
  round->round_type = std::string(1, round_type);
  shared::RoundRecord existing;
  for (char number = '1'; number <= '9'; ++number) {
    round->round_number = std::string(1, number);
    *status = rounds.Read(round->primary_key(), &existing);
    if (status->not_found()) return RoundNumberResult::kAssigned;
    if (!status->exact_ok()) return RoundNumberResult::kFailed;
  }
  return RoundNumberResult::kAllTaken;
}

}  // namespace round_entry
