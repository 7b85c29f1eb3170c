#pragma once

// The state of one running battle, and the moves that people, bots and scripts make in it. The Referee advances it.

#include <functional>
#include <span>

#include "battle/controller/HeadlessBattle.h"
#include "battle/controller/TankController.h"
#include "localserver/battle/BattleScript.h"
#include "localserver/battle/BattleSettings.h"
#include "localserver/battle/Fighter.h"
#include "platform/core/Random.h"

namespace brannoc::battle {
class ArenaConfig;
}

namespace brannoc::localserver {

/// What a battle needs of the server. It all outlives the battle.
struct Venue {
    std::shared_ptr<const battle::GameConfig> config;
    const BattleSettings& settings;
    const battle::ArenaConfig& arenas;
    std::function<Millis()> now;
    /// Whether a person is connected to this battle.
    std::function<bool(UserId)> isPresent;
    std::function<void(UserId, std::string_view response, const TypedObject&)> send;
};

/// Where a battle stands in its round of states.
struct Phase {
    battle::BattleState state = battle::BattleState::None;
    int turn = 0;
    int serial = 0;  // counts the states
    Millis began = 0;
    Millis deadline = 0;  // as the players see it
    int movementEpoch = 0;
};

struct AimScramble {
    UserId owner = 0;
    UserId target = 0;
    double percentage = 0;
};

class Match {
public:
    static constexpr auto SHIELD_RULES = battle::ShieldCollisionRules::FilledSector;

    Match(int id, BattlePlan plan, Venue venue, std::uint64_t seed);

    int id() const { return _id; }
    static std::string roomOf(int battleId);
    std::string room() const { return roomOf(_id); }
    const BattlePlan& plan() const { return _plan; }
    const BattleSettings& settings() const { return _venue.settings; }
    const battle::GameConfig& config() const { return *_venue.config; }
    BattleScript& script() const { return *_plan.script; }
    battle::HeadlessBattle& field() { return _field; }
    Random& random() { return _random; }
    Millis now() const { return _venue.now(); }

    /// In the moving and aiming states, when players pick, aim and fire.
    bool isOpenToShots() const;

    /// Team by team.
    std::vector<Fighter>& fighters() { return _fighters; }
    Fighter* find(UserId user);
    battle::TankController& tank(const Fighter& fighter) { return _field.tank(fighter.id()); }
    bool isAlive(const Fighter& fighter) { return !tank(fighter).isDestroyed(); }
    bool isPresent(const Fighter& fighter) const { return fighter.isPlaying() && _venue.isPresent(fighter.id()); }
    std::vector<Fighter*> livingEnemies(const Fighter& fighter);
    std::span<const battle::WeaponChoice> hand(const Fighter& fighter) const;
    int costOf(const std::string& weapon) const;

    // These take effect unchecked, and tell those who may know.
    /// A bot's aim turns to its place over `turn`, as its clients are told; a person's is there at once.
    void aim(Fighter& fighter, battle::Aim aim, int revision, Millis turn = 0);
    void select(Fighter& fighter, const battle::WeaponChoice& weapon);
    void announcePosition(const Fighter& fighter, int sequence = 0);
    void emote(const Fighter& fighter, std::string_view emote) const;
    /// During the shooting state, clients hear of it with the scoring.
    void setHealth(const Fighter& fighter, double health);
    void setFuel(Fighter& fighter, double fuel);

    void send(const Fighter& fighter, std::string_view response, const TypedObject& params) const;
    void broadcast(std::string_view response, const TypedObject& params, UserId except = 0) const;
    int nextFuelRevision() { return ++_fuelRevision; }

    Phase phase;
    std::vector<AimScramble> scrambles;

private:
    int _id;
    BattlePlan _plan;
    Venue _venue;
    Random _random;
    battle::HeadlessBattle _field;
    std::vector<Fighter> _fighters;
    int _fuelRevision = 0;
};

}  // namespace brannoc::localserver
