#pragma once

/// Helps the player onto the enemy: marks the spot, and snaps a drag that comes close onto an exact hit.

#include "battle/model/BattleRecords.h"
#include "platform/core/Object.h"

namespace brannoc {

class BattleSession;
class DisplayObject;

class AimAssistance final : public Object {
public:
    /// The aim has snapped, and the player can no longer change it.
    static constexpr EventType<battle::Aim> LOCKED{"aimLocked"};

    explicit AimAssistance(BattleSession& session);

    /// The hand that shows the drag. It is seen only between drags.
    void setHand(DisplayObject& hand);
    /// Lets the player aim, also again after the server has refused a locked aim.
    void open();
    /// Once a frame: the enemy may move.
    void update();

private:
    void onDispose() override;
    std::optional<double> targetX() const;
    void onAim(battle::Aim aim);
    void rememberTankAim();
    void refreshHand();

    Ref<BattleSession> _session;
    Weak<DisplayObject> _hand;
    battle::Aim _previous;
    bool _isLocked = false;
};

/// Sets the player's aim, and takes no more drags in this state.
void lockAim(BattleSession& session, battle::Aim aim);

}  // namespace brannoc
