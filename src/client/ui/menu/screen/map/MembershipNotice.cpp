#include "client/ui/menu/screen/map/MembershipNotice.h"

#include "client/manager/AudioManager.h"
#include "client/manager/map/KeshMapData.h"
#include "client/ui/menu/screen/map/MapTexts.h"

namespace brannoc {
namespace {

constexpr double MAX_WIDTH = 520;
constexpr double REFRESH_MS = 250;

}  // namespace

bool explainMembershipWait(DisplayObject& anchor) {
    if (KeshMapData::instance().entryMembershipWaitSeconds() == 0)
        return false;
    playSound("sfx_gui_fail");
    if (TextCallout* callout = TextCallout::show(MapTexts::membershipNotice(), anchor, {.maxWidth = MAX_WIDTH}).get()) {
        callout->every(REFRESH_MS, [callout] {
            if (KeshMapData::instance().entryMembershipWaitSeconds() == 0)
                return callout->close();
            callout->setText(MapTexts::membershipNotice());
        });
    }
    return true;
}

}  // namespace brannoc
