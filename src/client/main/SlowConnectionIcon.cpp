/*
 * Turns four hub events into two flags, and shows the pulsing icon while at least one is set. The
 * flags are separate, so a good connection does not hide a battle that is still out of step.
 */
#include "client/main/SlowConnectionIcon.h"

#include "client/server/hub/Hub.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/display/Tween.h"

namespace brannoc {

void SlowConnectionIcon::startWatching() {
    // Drops what an earlier call set up, so that calling this again does not listen twice.
    cancelAll();
    setTexture(keshTexture("icon_slow_connection"));
    alignPivot();
    setPosition(DESIGN_CENTER);
    setTouchable(false);
    reset();

    // The flag is captured by reference. It is a member, so it lives as long as the icon that
    // listens.
    const auto follow = [this](const EventType<>& event, bool& flag, bool slow) {
        listen(Hub::events(), event, [this, &flag, slow] {
            flag = slow;
            refresh();
        });
    };
    follow(SLOW_CONNECTION, _transportSlow, true);
    follow(GOOD_CONNECTION, _transportSlow, false);
    follow(BATTLE_SYNC_SLOW, _battleSyncSlow, true);
    follow(BATTLE_SYNC_GOOD, _battleSyncSlow, false);
}

void SlowConnectionIcon::reset() {
    _transportSlow = _battleSyncSlow = false;
    refresh();
}

void SlowConnectionIcon::refresh() {
    constexpr double PULSE_SECONDS = 0.5;
    setVisible(_transportSlow || _battleSyncSlow);
    if (!isVisible()) {
        // A second warning leaves a running pulse alone. A new pulse starts from full alpha,
        // because the last one may have stopped half faded.
        removeTweens(*this);
    } else if (!isTweening(*this)) {
        setAlpha(1);
        tween(*this, PULSE_SECONDS).fadeTo(0).ease(Ease::In).forever().reverse();
    }
}

}  // namespace brannoc
