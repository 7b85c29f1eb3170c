#pragma once

// A battle before it begins: who fights, with what, where, and for which stakes. `Battles::plan` drafts one.

#include <memory>
#include <optional>

#include "battle/model/BattleRecords.h"
#include "battle/model/Loadout.h"
#include "localserver/frame/BattleReport.h"
#include "localserver/frame/Types.h"
#include "platform/net/TypedObject.h"

namespace brannoc::localserver {

class BattleScript;

/// How a person's hand errs at the controls, for a bot that plays as a person would: where it means to shoot, it
/// misjudges how far the shot will carry, and sets an angle and a power that are each off besides, by bell curves of
/// these widths that narrow as it finds its range. A far mark is harder, since the tracer shows only the start of a
/// shot's flight. Like
/// a person's client it never ends the moving state early, and it ends the aiming state only by firing.
struct Hand {
    double angleError = 0;     // radians, one standard deviation
    double powerError = 0;     // of full power
    double rangeError = 0;     // of the distance to the mark: how far off it judges where a shot comes down
    double learning = 1;       // what is left of the error after each shot at a target that stands still
    Millis thinking = 0;       // on average, before it drives and again before it fires
    double restlessness = 0;   // the chance that it drives at all in a turn
    double keepsFirstAim = 0;  // the chance that its first shot goes off at the aim that the battle began with
    double lostTurns = 0;      // the chance that a turn runs out before it has played a card, while it reads or dithers
};

/// How a bot plays.
struct BotStyle {
    double skill = 0;  // from 0, a newcomer's opponent, to 1
    bool drives = true;
    bool shoots = true;
    std::optional<Hand> hand;  // a person's rather than a bot's
};

struct Seat {
    bool isBot() const { return user < 0; }

    UserId user = 0;  // negative for a bot, and different for each
    std::string name;
    // More for the versus screen, where they are known
    std::optional<std::string> tag;
    std::optional<std::string> clanName;
    std::optional<std::string> clanTag;
    int medals = 0;
    battle::TankParts tank;
    std::vector<battle::WeaponChoice> deck;
    std::optional<BotStyle> bot;  // a person's seat may have one too, which then plays for them
    std::string attemptId;        // of a coordinated entry

    // These replace the usual ones.
    int healthMultiplier = 1;
    std::optional<double> health;
    std::optional<int> startEnergy;
    std::optional<int> energyPerTurn;
    std::optional<double> x;
    std::optional<battle::Aim> aim;
};

/// What a battle's end pays and costs, before other features add to it.
struct Stakes {
    int winMedals = 0;
    double lossShare = 0;  // of the medals that a lost duel costs
    bool coins = false;
};

struct BattlePlan {
    BattleMode mode;
    std::string kind = "normal";  // for telemetry
    std::string tutorial;
    bool friendly = false;
    TypedObject context;  // comes back in the BattleReport
    Stakes stakes;

    int arena = 1;
    std::string terrain;  // empty: one of the arena's
    std::vector<std::vector<Seat>> teams;
    bool friendlyFire = true;
    bool shuffleDecks = true;

    Millis timeLimit = 0;               // 0: none
    bool hasDeadlines = true;           // without them, a turn waits until every person has fired
    std::optional<Millis> scoringTime;  // replaces the usual one
    std::shared_ptr<BattleScript> script;
};

}  // namespace brannoc::localserver
