#pragma once

/// Whole battles between bots, without a server, for the balance tests and the balance bench. They are seeded, so the
/// figures move only with the rules or the data.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/config/ArenaConfig.h"
#include "battle/config/GameConfig.h"
#include "localserver/battle/BattlePlan.h"
#include "localserver/battle/BattleSettings.h"
#include "localserver/battle/Match.h"
#include "localserver/bots/BotRoster.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"

namespace brannoc::localserver {

// A person uses about half of the time that the states allow; bots use little of it.
constexpr Millis THINKING_PER_TURN = 7 * SECOND_MS;

/// Someone who has just finished the lessons, as they played in a real window: they hit in fewer than a third of their
/// turns, and less often the farther the mark, since the tracer shows only the start of a shot; they misjudge the
/// carry by a fifth of the distance, learn slowly from where shots fell, take most of the time, seldom drive, often
/// fire their first shot at the aim that the battle began with, and let one turn in five run out while they read a
/// card or make up their mind.
inline constexpr Hand NEWCOMER_HAND{.angleError = 0.04,
                                    .powerError = 0.03,
                                    .rangeError = 0.2,
                                    .learning = 0.8,
                                    .thinking = 6000,
                                    .restlessness = 0.05,
                                    .keepsFirstAim = 0.5,
                                    .lostTurns = 0.2};
inline constexpr double NEWCOMER_SKILL = 0.2;
// Weapons and heroes are weighed against each other with cards of this level, played as well as this.
inline constexpr int EVEN_LEVEL = 3;
inline constexpr double EVEN_SKILL = 0.6;
// The medals with which a newcomer, who won all the lessons, enters each of the first five duels if it wins them all.
inline constexpr int FIRST_DUELS_MEDALS[] = {30, 60, 90, 120, 150};

class Duels {
public:
    /// The first player's distance to the nearest enemy as it aims: up to 600, up to 900, and beyond.
    static constexpr std::array<double, 2> RANGE_BOUNDS{600, 900};
    /// How far the winners end ahead, in shares of full health, in quarters.
    static constexpr int MARGIN_QUARTERS = 4;

    struct Record {
        double winShare = 0;  // of the first team; a draw is half a win
        double turns = 0;
        double minutes = 0;
        // Shares of the turns in which the first player, and the rivals, hurt someone on another team.
        double hits = 0;
        double rivalHits = 0;
        double heaviestBlow = 0;  // the most that the rivals dealt in one turn
        double unsettled = 0;     // the share of battles that the clock ended
        double lostTurns = 0;     // the share of the first player's turns in which it played no card
        double collisions = 0;    // the first player's bullets that met another team's in the air, a battle
        // The first player's turns at each range, and those in which it hurt an enemy, on average a battle.
        std::array<double, RANGE_BOUNDS.size() + 1> turnsAtRange{};
        std::array<double, RANGE_BOUNDS.size() + 1> hitsAtRange{};
        // Shares of the battles that the first team lost, and won, by the quarter of full health by which the winner
        // ended ahead of the team next to it: one side's share of its health left, less the other's.
        std::array<double, MARGIN_QUARTERS> lossesByMargin{};
        std::array<double, MARGIN_QUARTERS> winsByMargin{};

        double hitShareAt(std::size_t range) const {
            return turnsAtRange.at(range) == 0 ? 0 : hitsAtRange.at(range) / turnsAtRange.at(range);
        }
        /// Losses by at least half of full health.
        double oneSidedLosses() const { return lossesByMargin[2] + lossesByMargin[3]; }

        Record& operator+=(const Record& other);
        Record operator*(double share) const;
    };

    explicit Duels(std::uint64_t seed = 1);

    static Value data(std::string_view name);

    /// `arrange` makes the plan of each battle. A turn of bots alone is counted as long as people would make it.
    Record play(int battles, const std::function<BattlePlan()>& arrange);

    /// The seat against bots that the server finds for it.
    BattlePlan against(Seat seat, std::string_view modeId = "1v1");
    /// A lesson's battle, as a newcomer meets it, but without the steps that it takes them through.
    BattlePlan lesson(std::string_view name);
    /// A person's first tank and deck, played by a bot of this style.
    Seat starter(BotStyle style);
    Seat newcomer() { return starter({.skill = NEWCOMER_SKILL, .hand = NEWCOMER_HAND}); }
    /// A newcomer's duel at these medals, against the bot that the server finds.
    BattlePlan newcomerDuel(int medals);
    Seat veteran(int medals);
    BotRoster roster() { return {*_config, _bots, _random}; }

    /// Two bots of one skill in the same tank, at one level, on a random arena: three of the first one's cards are of a
    /// weapon, and three of the second one's are others drawn at random; the rest are the starter's.
    BattlePlan weaponDuel(const std::string& weapon, int level = EVEN_LEVEL, double skill = EVEN_SKILL);
    /// The same, but the decks are alike and the first has a hero, the second another one or none.
    BattlePlan heroDuel(const std::string& hero, int level = EVEN_LEVEL, double skill = EVEN_SKILL);

    const battle::GameConfig& config() const { return *_config; }
    const BattleSettings& settings() const { return _settings; }
    /// Where a battle between bots is fought, on that clock.
    Venue venue(std::function<Millis()> now) const;
    Random& random() { return _random; }

private:
    BattlePlan evenDuel(int level, double skill, const std::function<void(Seat&, Seat&)>& differ);

    std::shared_ptr<const battle::GameConfig> _config;
    BattleSettings _settings;
    battle::ArenaConfig _arenas;
    Value _bots;
    Random _random;
};

}  // namespace brannoc::localserver
