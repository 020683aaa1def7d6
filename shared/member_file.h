// The member record of MEMBER.DAT: one golfer whose rounds the system keeps, keyed by
// member ID (member number and member suffix) and by member name.
#pragma once

#include <string>
#include <string_view>

#include "shared/record_file.h"
#include "shared/record_text.h"

namespace shared {

struct MemberRecord {
  static constexpr int kLength = 104;
  static constexpr FieldSlice kMemberId{1, 5};
  static constexpr FieldSlice kMemberNumber{1, 4};
  static constexpr FieldSlice kMemberSuffix{5, 1};
  static constexpr FieldSlice kMemberName{6, 30};
  static constexpr FieldSlice kAccountNumber{36, 8};
  static constexpr FieldSlice kMemberStatus{44, 1};
  static constexpr FieldSlice kComment1{45, 30};
  static constexpr FieldSlice kComment2{75, 30};

  // Each field holds exactly its length in characters once parsed; Format pads or cuts.
  std::string member_number = "0000";         // "0001"-"9999"
  std::string member_suffix = "1";            // "1"-"9"
  std::string member_name = PadTo("", 30);    // upper case, never blank in the file
  std::string account_number = PadTo("", 8);  // free text
  std::string member_status = "A";            // "A" active, "I" inactive
  std::string comment_1 = PadTo("", 30);
  std::string comment_2 = PadTo("", 30);

  std::string member_id() const { return member_number + member_suffix; }
  bool active() const { return member_status == "A"; }

  // Never fails: a short record reads as padded with blanks, extra characters are ignored.
  static MemberRecord Parse(std::string_view text);
  // Exactly kLength characters.
  std::string Format() const;
  bool operator==(const MemberRecord&) const = default;
};

// Key numbers of MEMBER.DAT for Start.
inline constexpr int kMemberIdKey = 0;
inline constexpr int kMemberNameKey = 1;

using MemberFile = RecordFile<MemberRecord>;

// The member number as shown: leading zeros as spaces, the last digit always shown
// ("0012" -> "  12", "0000" -> "   0").
std::string MemberNumberDisplay(std::string_view member_number);

}  // namespace shared
