// Parse and Format of the round record.
#include "shared/round_file.h"

namespace shared {

std::string RoundRecord::primary_key() const {
  return Format().substr(0, static_cast<size_t>(kPrimaryKey.len));
}

RoundRecord RoundRecord::Parse(std::string_view text) {
  RoundRecord r;
  r.member_number = SliceOf(text, kMemberNumber);
  r.member_suffix = SliceOf(text, kMemberSuffix);
  r.date_played = SliceOf(text, kDatePlayed);
  r.tee_area = SliceOf(text, kTeeArea);
  r.round_type = SliceOf(text, kRoundType);
  r.round_number = SliceOf(text, kRoundNumber);
  r.accounting_date = SliceOf(text, kAccountingDate);
  r.score = SliceOf(text, kScore);
  r.putts = SliceOf(text, kPutts);
  r.penalty = SliceOf(text, kPenalty);
  r.fairway = SliceOf(text, kFairway);
  r.green = SliceOf(text, kGreen);
  return r;
}

std::string RoundRecord::Format() const {
  std::string text(kLength, ' ');
  PutSlice(&text, kMemberNumber, member_number);
  PutSlice(&text, kMemberSuffix, member_suffix);
  PutSlice(&text, kDatePlayed, date_played);
  PutSlice(&text, kTeeArea, tee_area);
  PutSlice(&text, kRoundType, round_type);
  PutSlice(&text, kRoundNumber, round_number);
  PutSlice(&text, kAccountingDate, accounting_date);
  PutSlice(&text, kScore, score);
  PutSlice(&text, kPutts, putts);
  PutSlice(&text, kPenalty, penalty);
  PutSlice(&text, kFairway, fairway);
  PutSlice(&text, kGreen, green);
  return text;
}

}  // namespace shared
