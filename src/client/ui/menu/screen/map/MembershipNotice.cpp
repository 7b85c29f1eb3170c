/*
 * Shows a callout with the remaining membership wait, keeps its text current, and tells the caller
 * whether the wait applies.
 */
#include "client/ui/menu/screen/map/MembershipNotice.h"

#include "client/manager/AudioManager.h"
#include "client/server/model/KeshMap.h"
#include "client/ui/menu/clan/ClanMembershipCallout.h"

namespace brannoc {
namespace {

constexpr double REFRESH_MS = 250;

std::string notice() {
    const KeshMap& map = keshMap();
    return ClanMembershipCallout::message("kesh_map_membership_benefits_notice", map.entryMembershipWaitHours(),
                                          map.entryMembershipWaitSeconds());
}

}  // namespace

bool explainMembershipWait(DisplayObject& anchor) {
    if (keshMap().entryMembershipWaitSeconds() == 0)
        return false;
    playSound("sfx_gui_fail");
    if (TextCallout* callout = ClanMembershipCallout::show(notice(), anchor).get()) {
        // The wait is read again four times a second; at 0 the callout closes, and the return
        // skips writing a text for a wait that is over.
        callout->every(REFRESH_MS, [callout] {
            if (keshMap().entryMembershipWaitSeconds() == 0)
                return callout->close();
            callout->setText(notice());
        });
    }
    // True even without a callout, since the wait applies either way.
    return true;
}

}  // namespace brannoc
