#include "client/scene/menu/SupportNotice.h"

#include "client/manager/SupportManager.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/TopBarActions.h"
#include "client/ui/menu/shell/TopBars.h"

namespace brannoc {

void SupportNotice::initialize() {
    listen(SupportManager::instance(), SupportManager::CHANGED, &SupportNotice::refresh);
    listen(SupportManager::instance(), SupportManager::OPEN_REQUESTED,
           [this] { menu().feature<TopBarActions>()->openSupportScreen(); });
}

void SupportNotice::refresh() {
    const SupportManager& desk = SupportManager::instance();
    menu().topBars().setSupportDesk(desk.nativeEnabled(), desk.unreadCount());
}

}  // namespace brannoc
