#pragma once

// The battle pass (data/pass.json). Seasons follow one another without a gap, and share one road.

#include "localserver/chests/ChestLoot.h"
#include "localserver/player/Players.h"
#include "protocol/BattlePass.h"
#include "protocol/PassChestPreviews.h"

namespace brannoc {
struct PromisedReward;
}

namespace brannoc::localserver {

class BattlePass final : public Feature {
public:
    /// Gives the data of the answer to the player's request.
    using Action = std::function<Value(UserId user, const PassRequest& asked)>;

    explicit BattlePass(Server& server);

    void addAction(PassAction name, Action action) { _actions.emplace(name, std::move(action)); }

    /// A player has come to own the current season's premium track.
    Hook<UserId> premiumGranted;

private:
    struct Claim {
        std::string option;
        Rewards granted;
        STORED_FIELDS(option, granted)
    };
    struct Progress {
        int xp = 0;
        bool premium = false;
        /// By the mission's id.
        std::map<std::string, int> missions;
        /// By the reward's id.
        std::map<int, Claim> claims;
        STORED_FIELDS(xp, premium, missions, claims)
    };
    /// The seasons in which a player has taken part.
    using Seasons = std::map<int, Progress>;

    TypedObject serveAction(const Request& request);
    Value state(UserId user, const PassRequest& asked);
    Value claim(UserId user, const PassRequest& asked);
    void onBattleFinished(BattleReport& report);
    std::string adjust(const Arguments& arguments);

    int currentSeason() const;
    Millis startOf(int season) const;
    int earnedTiers(int xp) const;
    void addXp(Progress& progress, int xp) const;
    void advanceMission(Progress& progress, const PassMissionRecord& mission) const;
    Rewards grant(UserId user, const PromisedReward& item);

    PassSeason describeSeason(int season, const Progress& progress) const;
    PassMissionRecord describeMission(PassMissionRecord mission, int season, const Progress& progress) const;
    std::vector<PassRewardPart> unclaimedRewards(int season, const Progress& progress) const;
    PassChestPreviews chestPreviews(UserId user);

    const Value& _rules = data("pass");
    const std::optional<PassEarningRules> _earning = readPassEarningRules(_rules[PASS_EARNING_RULES]);
    /// Its tiers numbered from 1.
    const std::vector<PassRoadTier> _road;
    const PassMissionRecord _intro = readPassMission(_rules[PASS_INTRO]);
    const std::vector<PassMissionRecord> _missions;
    Players& _players = feature<Players>();
    ChestLoot& _loot = feature<ChestLoot>();
    Documents<Seasons> _seasons{db(), "battle_pass"};
    std::map<PassAction, Action> _actions;
};

}  // namespace brannoc::localserver
