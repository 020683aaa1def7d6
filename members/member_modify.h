// Modify in the browse phase: the name, account number, status and comments of the current
// member changed through the form and rewritten.
#pragma once

#include "members/member_session.h"
#include "shared/member_file.h"

namespace members {

// Runs the modify fields over a working copy of |*current|. S at "Save Changes?" rewrites
// the member ("Member Updated!") and makes it |*current|; Q at "Quit MODIFY?" drops the
// changes. The answer to "Quit MODIFY?" is stored in the quit flag ('Q' or 'R'). Ends with
// the member screen showing |*current| and the browse legend. A rewrite status other than
// success is the fatal "MEMBER FILE REWRITE ERROR = ".
void RunModify(Session& session, shared::MemberRecord* current);

}  // namespace members
