#pragma once

// The battle pass (data/pass.json). Seasons follow one another without a gap, and share one road.

#include "localserver/chests/ChestLoot.h"
#include "localserver/player/Players.h"
#include "protocol/BattlePass.h"
#include "protocol/PassChestPreviews.h"

namespace brannoc::localserver {

class BattlePass final : public Feature {
public:
    /// Gives the data of the answer.
    using Action = std::function<Value(const Request&)>;

    explicit BattlePass(Server& server);

    void addAction(std::string name, Action action) { _actions.emplace(std::move(name), std::move(action)); }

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
    Value state(const Request& request);
    Value claim(const Request& request);
    void onBattleFinished(BattleReport& report);
    std::string adjust(const Arguments& arguments);

    int currentSeason() const;
    Millis startOf(int season) const;
    int earnedTiers(int xp) const;
    void addXp(Progress& progress, int xp) const;
    void advanceMission(Progress& progress, const Value& mission) const;
    Rewards grant(UserId user, const Value& item);

    Value describeSeason(int season, const Progress& progress) const;
    Value describeMission(const Value& mission, int season, const Progress& progress) const;
    Value unclaimedRewards(int season, const Progress& progress) const;
    PassChestPreviews chestPreviews(UserId user);

    const Value& _rules = data("pass");
    const std::optional<PassEarningRules> _earning = readPassEarningRules(_rules[PASS_EARNING_RULES]);
    Players& _players = feature<Players>();
    ChestLoot& _loot = feature<ChestLoot>();
    Documents<Seasons> _seasons{db(), "battle_pass"};
    std::map<std::string, Action> _actions;
};

}  // namespace brannoc::localserver
