#pragma once

// What the player sends to the battle's room, and the answers and the other players' moves that come back from it.
// The events are in BattleEvents.h.

#include "client/server/battle/BattleControlSequence.h"
#include "client/server/battle/BattleRoomTraffic.h"
#include "protocol/BattleMoves.h"

namespace brannoc {

/// For the network diagnostics. The time is on the wall clock.
struct LastClientRequest {
    std::string name;
    std::string room;
    std::int64_t atMs = 0;
};

/// A request that finds no battle room is dropped, and raises REQUEST_REJECTED with the reason "room_required".
class BattleTraffic final : public BattleRoomTraffic {
public:
    static BattleTraffic& instance();
    BattleTraffic();

    /// The scene is ready for the first turn.
    void requestBattleStart();
    void requestBattleWeaponSelect(const std::string& weaponID);
    /// With `bestEffort`, for a room that may have closed already, a failure goes unremarked.
    void requestBattleEmote(const std::string& emoteID, bool bestEffort = false);
    void requestTutorialStepComplete(const TutorialStepCompletion& step);
    void broadcastControl(const BattleControl& control);
    void broadcastMovementSample(const MovementSample& sample);
    void broadcastAllWeaponElementsExploded();
    void announceBattleSurrender();

    BattleControlSequence& battleControlSequence() { return _controlSequence; }
    /// Gives the scope to call the sequence with.
    std::string beginBattleControlSequence(int playerID, int battleId, bool reconnect);

    const LastClientRequest& lastClientRequest() const { return _lastClientRequest; }

private:
    void sendToBattle(std::string_view request, const std::optional<TypedObject>& params = {}) const;

    void onControlSync(const TypedObject& params);
    void onMovementAck(const TypedObject& params);

    BattleControlSequence _controlSequence;
    LastClientRequest _lastClientRequest;
};

}  // namespace brannoc
