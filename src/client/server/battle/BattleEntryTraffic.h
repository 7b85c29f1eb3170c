#pragma once

// The way into a battle: asking for a match or for a running battle's state, and handing on the data that comes.

#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/battle/BattleRoomTraffic.h"

namespace brannoc {

enum class OpeningKind;

/// The opening data of a battle that no coordinated attempt has claimed.
inline constexpr EventType<std::shared_ptr<BattleData>> RECEIVE_BATTLE_DATA{"RECEIVE_BATTLE_DATA"};
/// The same for a battle that is being resumed.
inline constexpr EventType<std::shared_ptr<BattleData>> RECEIVE_BATTLE_DATA_ON_RECONNECT{
    "RECEIVE_BATTLE_DATA_ON_RECONNECT"};

/// The players gathered so far for the match being formed.
inline constexpr EventType<ReadyUserCount> UPDATE_READY_USER_COUNT{"UPDATE_READY_USER_COUNT"};

namespace hook {
/// A match is about to be asked for, so any other search must stop.
inline constexpr EventType<> BATTLE_ANNOUNCING{"hook.battleAnnouncing"};
/// Any valid battle data, before it is handed on.
inline constexpr EventType<std::shared_ptr<BattleData>> BATTLE_DATA_ARRIVING{"hook.battleDataArriving"};
/// The server has not acknowledged an accepted party invitation: answer it again.
inline constexpr EventType<> RANKED_ACCEPTANCE_UNANSWERED{"hook.rankedAcceptanceUnanswered"};
}  // namespace hook

struct RequestRejection;
/// Whether a battle was refused because the player has yet to finish the one in the rejection's room.
bool namesRunningBattle(const RequestRejection& rejection);

struct MatchRequest {
    std::string gameMode;
    /// Whether bots may fill the seats.
    bool includeBots = false;
    /// The player tags of a ranked party.
    std::vector<std::string> teamMates;
    /// The war deck of a map battle, counted from 1.
    int keshMapDeckIndex = 0;
};

class BattleEntryTraffic final : public BattleRoomTraffic, public EntryOutlet {
public:
    static BattleEntryTraffic& instance();
    BattleEntryTraffic();

    BattleEntryCoordinator& coordinator() { return _coordinator; }

    /// Dropped for challenges, which have a queue of their own, and while another attempt is owned.
    void announceBattleRequest(const MatchRequest& match);
    void announceTutorialRequest(const std::string& gameMode, const std::string& tutorialName);
    /// Leaves an ordinary search. A coordinated one is cancelled through the coordinator.
    void announceNotReady();

    /// Asks to be put back into a battle's room.
    void requestBattleReconnect(const std::string& roomName) override;
    void requestBattleReconnectInRoom() override;

    /// For the battle scene, once it is set up.
    void completeBattleEntry(const BattleData& data) { _coordinator.ready(data); }
    /// The battle is over for the player.
    void finishEnteredAttempt();
    /// The attempt whose data named this room, or "".
    std::string attemptReadyIn(std::string_view roomName) const;

private:
    void sendMatchmakingControl(std::string_view request, const std::string& attemptId,
                                const std::string& partyToken) override;
    void retryRankedAcceptance() override;
    void announceEntryChange(const EntryChange& change) override;

    void configure(int protocol);

    void onStartBattle(const TypedObject& params);
    void onResetBattle(const TypedObject& params);
    /// Fails the battle's data where it cannot open the battle.
    void checkOpening(std::string_view response, const TypedObject& params, OpeningKind kind) const;
    std::shared_ptr<BattleData> readBattleData(std::string_view response, const TypedObject& params) const;
    void deliverBattleEntry(const std::shared_ptr<BattleData>& data);

    BattleEntryCoordinator _coordinator{*this};
    /// Named in the latest reconnect request, until its data has come.
    std::string _reconnectRoom;
    std::string _readyAttempt;
    std::string _readyRoom;
};

}  // namespace brannoc
