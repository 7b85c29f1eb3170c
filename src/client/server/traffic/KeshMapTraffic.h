#pragma once

// The territory map's requests. Their answers are in `KeshMapData` by the time that their events are raised: this
// traffic is its one writer, also of the sector that the player selects on the board.

#include <deque>

#include "client/server/hub/Traffic.h"
#include "protocol/Ladder.h"
#include "protocol/MapContributions.h"

namespace brannoc {

inline constexpr EventType<LadderAnswer> KESH_MAP_STATE{"KESH_MAP_STATE"};
inline constexpr EventType<LadderAnswer> KESH_MAP_SECTOR_DETAIL{"KESH_MAP_SECTOR_DETAIL"};
inline constexpr EventType<LadderAnswer> KESH_MAP_SET_TARGET_MODE{"KESH_MAP_SET_TARGET_MODE"};
inline constexpr EventType<LadderAnswer> KESH_MAP_SET_MANUAL_TARGET{"KESH_MAP_SET_MANUAL_TARGET"};
inline constexpr EventType<LadderAnswer> KESH_MAP_SET_PRIORITY_TARGET{"KESH_MAP_SET_PRIORITY_TARGET"};
inline constexpr EventType<WarDeckAnswer> KESH_MAP_GET_DECKS{"KESH_MAP_GET_DECKS"};
inline constexpr EventType<WarDeckAnswer> KESH_MAP_SAVE_DECK{"KESH_MAP_SAVE_DECK"};
inline constexpr EventType<LadderAnswer> KESH_MAP_UPDATE{"KESH_MAP_UPDATE"};
inline constexpr EventType<MapRewardClaim> KESH_MAP_CLAIM_REWARD{"KESH_MAP_CLAIM_REWARD"};
inline constexpr EventType<MapContributions> KESH_MAP_BATTALION_CONTRIBUTIONS{"KESH_MAP_BATTALION_CONTRIBUTIONS"};
inline constexpr EventType<LadderStandings> KESH_MAP_LEADERBOARDS{"KESH_MAP_LEADERBOARDS"};
inline constexpr EventType<std::vector<KeshMapImpact>> KESH_MAP_BATTLE_IMPACT_UPDATED{"keshMapBattleImpactUpdated"};

class KeshMapTraffic final : public Traffic {
public:
    static KeshMapTraffic& instance();
    KeshMapTraffic();

    /// All wishes made while one is under way are served by one more request after its answer.
    void requestKeshMapState();
    void requestKeshMapSetTargetMode(TargetMode targetMode);
    void requestKeshMapSetManualTarget(std::string_view sectorCode);
    void requestKeshMapSetPriorityTarget(std::string_view sectorCode);
    void requestKeshMapGetDecks();
    void requestKeshMapSaveDeck(int deckIndex, const std::vector<std::string>& deck, std::string_view deckName = {});
    void requestKeshMapClaimReward(std::string_view rewardId);
    void requestKeshMapBattalionContributions();
    /// Gives the id that the answer will carry.
    int requestKeshMapLeaderboards(LadderScope scope);

    /// "" selects none.
    void selectSector(std::string code);

    /// A battle's settled impact, if that came apart from its result.
    std::optional<KeshMapImpact> recoveredKeshMapImpact(std::string_view token) const;

private:
    /// Numbers the request and names what the client holds.
    int sendLadderRequest(std::string_view request, LadderRequest asked = {});
    void routeSnapshot(std::string_view response, const EventType<LadderAnswer>& event);
    void onState(const TypedObject& params);
    void onBattleResult(const TypedObject& params);

    int _serial = 0;
    std::optional<double> _stateRequestedAt;
    bool _refreshAgain = false;
    std::deque<KeshMapImpact> _impacts;
};

}  // namespace brannoc
