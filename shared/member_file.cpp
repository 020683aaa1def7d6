// Parse and Format of the member record, and the member number display.
#include "shared/member_file.h"

#include "shared/edit_pattern.h"

namespace shared {

MemberRecord MemberRecord::Parse(std::string_view text) {
  MemberRecord r;
  r.member_number = SliceOf(text, kMemberNumber);
  r.member_suffix = SliceOf(text, kMemberSuffix);
  r.member_name = SliceOf(text, kMemberName);
  r.account_number = SliceOf(text, kAccountNumber);
  r.member_status = SliceOf(text, kMemberStatus);
  r.comment_1 = SliceOf(text, kComment1);
  r.comment_2 = SliceOf(text, kComment2);
  return r;
}

std::string MemberRecord::Format() const {
  std::string text(kLength, ' ');
  PutSlice(&text, kMemberNumber, member_number);
  PutSlice(&text, kMemberSuffix, member_suffix);
  PutSlice(&text, kMemberName, member_name);
  PutSlice(&text, kAccountNumber, account_number);
  PutSlice(&text, kMemberStatus, member_status);
  PutSlice(&text, kComment1, comment_1);
  PutSlice(&text, kComment2, comment_2);
  return text;
}

std::string MemberNumberDisplay(std::string_view member_number) {
  return LeadingZerosAsSpaces(PadTo(member_number, MemberRecord::kMemberNumber.len));
}

}  // namespace shared
