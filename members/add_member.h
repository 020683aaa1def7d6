// The add mode of the member maintenance program: an empty member form filled in field by
// field, the check that the member ID is new, and the write of the member record.
#pragma once

#include "members/member_session.h"

namespace members {

// Runs add cycles until the quit flag is kQuit: each shows a fresh form and ends with the
// member written ("Member Added!"), with "Member Already Exists!" (nothing written), or
// with Q at "Quit ADD?". A member read or write status other than success is a fatal
// file error in the message-line form.
void RunAddCycles(Session& session);

}  // namespace members
