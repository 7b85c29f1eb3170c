#pragma once

// Takes one battle from state to state until it has a winner. It knows nothing of accounts, rooms or rewards.

#include <map>
#include <set>

#include "localserver/battle/BattleFrame.h"
#include "localserver/battle/Match.h"
#include "localserver/battle/Verdict.h"
#include "localserver/bots/BotPilot.h"

namespace brannoc {
struct StateChange;
}

namespace brannoc::localserver {

class Referee {
public:
    /// Pays out a battle that has ended, and gives the actions to announce with its winner.
    using Settle = std::function<TypedObject(const Verdict& verdict)>;

    Referee(int id, BattlePlan plan, Venue venue, std::uint64_t seed, Settle settle);

    Match& match() { return _match; }
    bool hasStarted() const { return _match.phase.state != battle::BattleState::None; }
    bool isFinished() const { return _match.phase.state == battle::BattleState::Finished; }
    const std::vector<BattleFrame>& frames() const { return _frames; }

    /// Call it often: bots act and states end here.
    void update();

    /// The data from which a person's client builds its scene, at the start or in the middle of the battle.
    TypedObject entryData(Fighter& fighter, bool resuming);
    /// Every request from a person's scene shows that it is up, and brings it a state that it has missed.
    void notePresence(Fighter& fighter);
    void noteShotsSeen(const Fighter& fighter) { _watchers.erase(fighter.id()); }
    void depart(Fighter& fighter, Departure how);
    /// Ends the current state at the next update.
    void hurry() { _isHurried = true; }
    /// Announces states in the field form, where it can.
    void useFieldForm() { _usesFieldForm = true; }

private:
    void awaitPlayers();
    bool updateBots();
    bool isOver(bool areBotsDone);
    bool haveAllFired();
    bool haveAllSeenTheShots();

    void enter(battle::BattleState state, Millis duration);
    void beginEpoch();
    void beginMoving();
    void beginAiming();
    void beginShooting();
    void beginScoring();
    void finish(const Verdict& verdict);
    void playCard(Fighter& fighter);
    /// Each tank's health now, to credit the harm that follows.
    std::map<int, double> healths();
    void tally(const battle::ShootingOutcome& outcome, std::map<int, double> healthsBefore);

    void announce(TypedObject actions = {});
    TypedObject announcement(TypedObject actions);
    StateChange announcementOf(TypedObject actions);
    void publish(TypedObject change);
    /// Once the battle has ended.
    TypedObject toldTo(const Fighter& fighter, const TypedObject& change) const;
    Millis timeLeft() const;
    std::optional<Verdict> verdict();
    bool isMoot(const std::vector<int>& livingTeams);
    Verdict strongestTeams();
    Verdict sharedBy(std::vector<int> teams);

    Match _match;
    Settle _settle;
    std::map<UserId, BotPilot> _pilots;
    std::vector<BattleFrame> _frames;
    std::set<UserId> _watchers;  // whose clients are still showing the shots
    /// The teams that stood when the battle was last undecided: if they all fall together, they share its end.
    std::vector<int> _standing;
    std::optional<Verdict> _verdict;  // once the battle has ended
    bool _hasAudience = false;
    std::optional<Millis> _startedAt;
    Millis _countdownDueAt = 0;
    std::optional<Millis> _allEnteredAt;
    bool _isHurried = false;
    bool _usesFieldForm = false;
};

}  // namespace brannoc::localserver
