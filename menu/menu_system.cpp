// The menu's outside services on the real system.
#include "menu/menu_system.h"


#include "platform/system.h"

namespace menu {

MenuSystem RealMenuSystem() {
  return MenuSystem{platform::InstallationDirectory(), platform::FileExists,
                    platform::DeleteFile};
}

}  // namespace menu
