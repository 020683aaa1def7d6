// Parse and Format of the round record.
#include "shared/round_file.h"

namespace shared {
namespace {

// Each field of the record with its slice; Parse and Format both walk this one table, so the two
// stay in step. kMemberId and kPrimaryKey are not listed because they span fields already here:
// the member number and suffix, and the first 16 positions.
constexpr FieldBinding<RoundRecord> kFields[] = {
    {RoundRecord::kMemberNumber, &RoundRecord::member_number},
    {RoundRecord::kMemberSuffix, &RoundRecord::member_suffix},
    {RoundRecord::kDatePlayed, &RoundRecord::date_played},
    {RoundRecord::kTeeArea, &RoundRecord::tee_area},
    {RoundRecord::kRoundType, &RoundRecord::round_type},
    {RoundRecord::kRoundNumber, &RoundRecord::round_number},
    {RoundRecord::kAccountingDate, &RoundRecord::accounting_date},
    {RoundRecord::kScore, &RoundRecord::score},
    {RoundRecord::kPutts, &RoundRecord::putts},
    {RoundRecord::kPenalty, &RoundRecord::penalty},
    {RoundRecord::kFairway, &RoundRecord::fairway},
    {RoundRecord::kGreen, &RoundRecord::green},
};

}  // namespace

// Cuts the key from the formatted record, so it follows whatever Format writes at positions 1-16:
// member number, suffix, date played, tee area, round type and round number.
std::string RoundRecord::primary_key() const {
  return Format().substr(0, static_cast<size_t>(kPrimaryKey.len));
}

RoundRecord RoundRecord::Parse(std::string_view text) {
  return ParseFields<RoundRecord>(text, kFields);
}

std::string RoundRecord::Format() const {
  return FormatFields<RoundRecord>(*this, kLength, kFields);
}

}  // namespace shared
