// The round record of GOLFSTAT.DAT: one round a member played, with its hole-by-hole
// score, putts and penalty, fairway and green flags.
#pragma once

#include <string>
#include <string_view>

#include "shared/record_file.h"
#include "shared/record_text.h"

namespace shared {

struct RoundRecord {
  static constexpr int kLength = 114;
  static constexpr FieldSlice kMemberId{1, 5};
  static constexpr FieldSlice kMemberNumber{1, 4};
  static constexpr FieldSlice kMemberSuffix{5, 1};
  static constexpr FieldSlice kDatePlayed{6, 8};
  static constexpr FieldSlice kTeeArea{14, 1};
  static constexpr FieldSlice kRoundType{15, 1};
  static constexpr FieldSlice kRoundNumber{16, 1};
  static constexpr FieldSlice kAccountingDate{17, 8};
  static constexpr FieldSlice kScore{25, 18};
  static constexpr FieldSlice kPutts{43, 18};
  static constexpr FieldSlice kPenalty{61, 18};
  static constexpr FieldSlice kFairway{79, 18};
  static constexpr FieldSlice kGreen{97, 18};
  static constexpr FieldSlice kPrimaryKey{1, 16};

  // The values of a new record; holes a round type does not cover keep them.
  std::string member_number = "0000";
  std::string member_suffix = "1";
  std::string date_played = "00000000";      // YYYYMMDD
  std::string tee_area = "2";                // "1" Front, "2" Middle, "3" Back
  std::string round_type = "3";              // "1" front nine, "2" back nine, "3" 18 holes
  std::string round_number = "1";            // "1"-"9"
  std::string accounting_date = "00000000";  // YYYYMMDD
  // Per hole, index hole - 1; each exactly 18 characters.
  std::string score = std::string(18, '0');
  std::string putts = std::string(18, '0');
  std::string penalty = std::string(18, ' ');  // "*" penalty, space none
  std::string fairway = std::string(18, ' ');  // "*" hit, space missed, "-" par 3
  std::string green = std::string(18, ' ');    // "*" in regulation, space not

  std::string member_id() const { return member_number + member_suffix; }
  // Positions 1-16: member ID, date played, tee area, round type, round number.
  std::string primary_key() const;

  // Never fails: a short record reads as padded with blanks, extra characters are ignored.
  static RoundRecord Parse(std::string_view text);
  std::string Format() const;  // exactly kLength characters
  bool operator==(const RoundRecord&) const = default;
};

// Key numbers of GOLFSTAT.DAT for Start.
inline constexpr int kRoundPrimaryKey = 0;
inline constexpr int kRoundDatePlayedKey = 1;
inline constexpr int kRoundMemberAccountingKey = 2;
inline constexpr int kRoundAccountingDateKey = 3;

using RoundFile = RecordFile<RoundRecord>;

}  // namespace shared
