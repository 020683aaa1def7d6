// The member screen all three modes show: the screen frame with the course banner, the
// title of the mode, the labels and the values of the working member; and the message-line
// steps the member maintenance program repeats.
#pragma once

#include <string_view>

#include "platform/terminal.h"
#include "shared/member_file.h"
#include "shared/screen_frame.h"
#include "members/member_session.h"

namespace members {

// The key legend of the entry fields (add form, search criteria, modify).
inline constexpr std::string_view kFieldLegend = "F1=PREV-F   F4=QUIT";
// The key legend of the browse phase.
inline constexpr std::string_view kBrowseLegend =
    "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY   F6=DELETE";

// The title of |mode| on line 8, e.g. "*** ADD A MEMBER ***".
std::string_view TitleOf(Mode mode);

// Redraws the whole screen: frame, header line, course banner, title, labels and the
// values of |member|. The message line is left blank.
void ShowMemberScreen(Session& session, const shared::MemberRecord& member);

// The values of |member| in their places (emphasised), with the status label.
void ShowMemberValues(platform::Terminal& terminal, const shared::MemberRecord& member);

// The member number at 10, 31 as four characters, leading zeros as spaces.
void ShowMemberNumber(platform::Terminal& terminal, const shared::MemberRecord& member);

// The status character at 13, 31 and at 13, 35 "[Active]  " for "A", "[Inactive]" for
// "I", ten blanks for anything else.
void ShowMemberStatus(platform::Terminal& terminal, const shared::MemberRecord& member);

// |message| on the message line, the keys typed ahead thrown away, then the enter pause.
using shared::MessageAndPause;

}  // namespace members
