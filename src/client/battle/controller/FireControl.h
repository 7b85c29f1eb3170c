#pragma once

/// The player's shot, from the fire button to the server. A shot locked while driving waits until the server has
/// acknowledged where the tank stopped, so that both fire it from the same spot.

#include <optional>
#include <string>

#include "battle/model/BattleRecords.h"

namespace brannoc {

class BattleSession;

class FireControl {
public:
    explicit FireControl(BattleSession& session) : _session(session) {}

    /// The player has fired this turn.
    bool isLocked() const { return _isLocked; }
    bool isWaiting() const { return _shot.has_value(); }

    void onLockedTarget();
    /// For a resumed turn whose shot the server has already.
    void restoreLock();
    /// A new turn.
    void unlock();

    /// Sends a shot that waits, if nothing holds it back any more.
    void sendIfWaiting();
    /// The server will not acknowledge the sample that the shot waits for: it has counted only as far as this one.
    void lowerBarrier(int movementSequence) { _awaitedSequence = movementSequence; }
    void dropShot() { _shot.reset(); }

private:
    struct Shot {
        battle::Aim aim;
        std::string weaponID;
        int turn = 0;
    };

    BattleSession& _session;
    bool _isLocked = false;
    /// Locked, and not yet sent.
    std::optional<Shot> _shot;
    int _awaitedSequence = 0;
};

}  // namespace brannoc
