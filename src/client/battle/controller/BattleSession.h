#pragma once

/// One battle as the client plays it: the world, the player's input, and a collaborator for each concern, which find
/// one another here. Their listeners and timers are the session's, and end with it. See docs/battle.md.

#include <memory>

#include "platform/core/Object.h"
#include "protocol/TurnState.h"

namespace brannoc::battle {
class BattleController;
class LocalPlayer;
}  // namespace brannoc::battle

namespace brannoc {

class BattleHooks;
class BattleStart;
class BattleWorld;
class BotAimSchedule;
class CommandConsole;
class ControlChannel;
class DisplayObject;
class Driving;
class FireControl;
class HardLimitCountdown;
class InputManager;
class ServerUpdates;
class SnapshotApplier;
class Sprite;
class StateIndicator;
class StateTimer;
class SyncHealth;
class TurnMachine;
class WeaponPicker;
struct BattleData;

class BattleSession final : public Object {
public:
    struct Setup {
        std::shared_ptr<const BattleData> data;
        /// The player's own id, or that of the one from whose seat a replay is watched.
        int myID = 0;
        /// Takes the world, the state indicator and the console, and passes on what bubbles.
        Sprite& scene;
        /// Where a drag aims.
        DisplayObject& touchSpace;
        BattleHooks& hooks;
    };

    /// Builds the world as the data describes it. Throws a BattleError if that cannot be done.
    explicit BattleSession(Setup setup);
    ~BattleSession() override;

    /// Tells the server that the player is ready, or picks up a running battle where it stands.
    void goLive();
    /// One frame of a live battle.
    void update();
    /// The connection is lost: nothing is sent, heard or touched any more.
    void suspendForReconnect();
    bool isSuspended() const { return _isSuspended; }

    const BattleData& data() const { return *_setup.data; }
    int myID() const { return _setup.myID; }
    bool isLive() const;
    Sprite& scene() const { return _setup.scene; }
    BattleHooks& hooks() const { return _setup.hooks; }
    battle::BattleState state() const;
    int turn() const;

    BattleWorld& world() const;
    battle::BattleController& controller() const;
    battle::LocalPlayer& me() const;
    StateIndicator& indicator() const;
    InputManager& input() const;
    CommandConsole& console() const;

    TurnMachine& turns() const;
    StateTimer& timer() const;
    HardLimitCountdown& hardLimit() const;
    BattleStart& start() const;
    BotAimSchedule& botAim() const;
    SnapshotApplier& snapshots() const;
    ControlChannel& controls() const;
    Driving& driving() const;
    FireControl& fire() const;
    WeaponPicker& weapons() const;
    SyncHealth& syncHealth() const;

private:
    struct Parts;

    void initialize() override;
    void onDispose() override;
    void resume();

    Setup _setup;
    std::unique_ptr<Parts> _parts;
    std::int64_t _lastUpdateTimeMs = -1;
    bool _isSuspended = false;
};

}  // namespace brannoc
