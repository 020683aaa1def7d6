// Parse and Format of the member record, and the member number display.
#include "shared/member_file.h"

#include "shared/edit_pattern.h"

namespace shared {
namespace {

// kMemberId is left out of this table: its slice covers the member number and suffix slices, and
// member_id() joins those two fields.
constexpr FieldBinding<MemberRecord> kFields[] = {
    {MemberRecord::kMemberNumber, &MemberRecord::member_number},
    {MemberRecord::kMemberSuffix, &MemberRecord::member_suffix},
    {MemberRecord::kMemberName, &MemberRecord::member_name},
    {MemberRecord::kAccountNumber, &MemberRecord::account_number},
    {MemberRecord::kMemberStatus, &MemberRecord::member_status},
    {MemberRecord::kComment1, &MemberRecord::comment_1},
    {MemberRecord::kComment2, &MemberRecord::comment_2},
};

}  // namespace

MemberRecord MemberRecord::Parse(std::string_view text) {
  return ParseFields<MemberRecord>(text, kFields);
}

// Passing kLength lets the formatted record keep the full length of 104 characters.
std::string MemberRecord::Format() const {
  return FormatFields<MemberRecord>(*this, kLength, kFields);
}

std::string MemberNumberDisplay(std::string_view member_number) {
  // The number is first padded or cut to the member number's four characters, so the display keeps
  // the width of that field.
  return LeadingZerosAsSpaces(PadTo(member_number, MemberRecord::kMemberNumber.len));
}

}  // namespace shared
