#pragma once

// Answers the territory map's requests, each of which carries a JSON document and gets one back.

#include "localserver/ladder/WarBattles.h"

namespace brannoc::localserver {

class LadderRequests final : public Feature {
public:
    explicit LadderRequests(Server& server);

private:
    using Action = Value (LadderRequests::*)(UserId user, const LadderRequest& asked);

    /// A refusal carries a document as well, so that the client can tell which request it ends.
    void answerDocument(std::string_view request, std::string_view response, Action action, bool withDecks = false);
    std::vector<WarDeck> warDecks(UserId user);

    Value state(UserId user, const LadderRequest& asked);
    LadderSnapshot snapshot(UserId user);
    Value setTargetMode(UserId user, const LadderRequest& asked);
    Value setManualTarget(UserId user, const LadderRequest& asked);
    Value setPriorityTarget(UserId user, const LadderRequest& asked);
    Value getDecks(UserId user, const LadderRequest& asked);
    Value saveDeck(UserId user, const LadderRequest& asked);
    Value claimReward(UserId user, const LadderRequest& asked);
    Value contributions(UserId user, const LadderRequest& asked);
    Value standings(UserId user, const LadderRequest& asked);
    LadderStandings rankings(UserId user, LadderScope scope);

    int legalTarget(UserId user, const LadderRequest& asked);
    MapSeason describeSeason();
    MapPlayer describePlayer(UserId user, const WarBoard* board);
    MapClan describeClan(const SeatedClan& contender);
    std::vector<LadderStanding> describeRanking(int group, ClanId own);

    Clans& _clans = feature<Clans>();
    Ladder& _ladder = feature<Ladder>();
    WarBattles& _wars = feature<WarBattles>();
};

}  // namespace brannoc::localserver
