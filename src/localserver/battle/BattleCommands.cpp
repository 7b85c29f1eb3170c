/*
 * Gives the operator commands that shape coming battles and look into or change running ones.
 * setRigging tries the settings on a spare plan and stores them; from then on rig applies them to
 * the plans that Battles announces through starting, handing the bots' settings to rigBot. The
 * commands that change a running battle look up its referee by a player's name and act at once,
 * without touching the stored rigging.
 */
#include "localserver/battle/BattleCommands.h"

#include <algorithm>

#include "battle/config/ArenaConfig.h"
#include "battle/config/GameConfig.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Referee.h"
#include "platform/core/Json.h"

namespace brannoc::localserver {
namespace {

// Turns a percentage into a share: 85 gives 0.85, and 250 is held at 1.
double toSkill(const std::string& percent) {
    return std::clamp(Arguments::toNumber(percent), 0, 100) / 100.0;
}

std::vector<Seat*> botsOf(BattlePlan& plan) {
    std::vector<Seat*> bots;
    for (std::vector<Seat>& team : plan.teams) {
        for (Seat& seat : team) {
            // rigBot unwraps the style with value(), which throws on an empty one, so a bot
            // without a style is left out.
            if (seat.isBot() && seat.bot)
                bots.push_back(&seat);
        }
    }
    return bots;
}

// Fighters are told apart by address, so both must be the match's own objects and not copies.
bool isMeant(const std::string& whom, const Fighter& user, const Fighter& fighter) {
    if (whom == "enemies")
        return fighter.team != user.team;
    if (whom == "allies")
        return fighter.team == user.team && &fighter != &user;
    require(whom == "self" || whom == "all", "Say self, allies, enemies or all");
    return whom == "all" || &fighter == &user;
}

}  // namespace

BattleCommands::BattleCommands(Server& server) : Feature(server), _battles(feature<Battles>()) {
    command("rig [SETTING=VALUE...]",
            "Rigs every battle from now on; without settings, stops. arena=N, terrain=NAME, shuffle=off, "
            "deadlines=off, limit=TIME, scoring=TIME; for the bots: skill=0..100, drive=off, shoot=off, "
            "deck=A,B,..., hero=ID, health=N.",
            &BattleCommands::setRigging);
    command("battles", "Prints the running battles as JSON.", &BattleCommands::list);
    command("tanks USER self|allies|enemies|all SETTING=VALUE...",
            "Changes living tanks in a player's battle: health, fuel, energy (shown from the next state), or "
            "autopilot=SKILL|off.",
            [this](const Arguments& arguments) { return change(arguments); });
    command("hurry USER", "Ends the current state of a player's battle.", [this](const Arguments& arguments) {
        refereeNamed(arguments.text(0)).hurry();
        return std::string();
    });
    // Reads the rigging as it stands when a battle starts, so battles already running keep their
    // plan.
    on(_battles.starting, [this](BattlePlan& plan) { rig(plan, _rigging); });
}

std::string BattleCommands::setRigging(const Arguments& arguments) {
    // Tried on a spare plan, so that a mistake is refused now and not at the next battle.
    BattlePlan trial{.teams = {{Seat{.user = -1, .bot = BotStyle()}}}};
    // The spare plan has a bot seat because rig checks the bots' settings, unknown names included,
    // once per bot; without one they would pass untested.
    rig(trial, arguments.options());
    // Replaces the former settings as a whole: after arena=3, a lone skill=50 drops the arena, and
    // no settings at all end the rigging.
    _rigging = arguments.options();
    return {};
}

void BattleCommands::rig(BattlePlan& plan, const Arguments::Options& rigging) {
    for (const auto& [name, value] : rigging) {
        if (name == "arena") {
            plan.arena = config().progress().capArena(Arguments::toNumber(value));
        } else if (name == "terrain") {
            std::vector<double> heights;
            for (const Value& height : data("arenas")["terrains"][value].items())
                heights.push_back(height.asNumber());
            require(!heights.empty(), concat("There is no terrain ", value));
            plan.terrain = battle::buildTerrainData(heights);
        } else if (name == "shuffle") {
            plan.shuffleDecks = Arguments::toFlag(value);
        } else if (name == "deadlines") {
            plan.hasDeadlines = Arguments::toFlag(value);
        } else if (name == "limit") {
            plan.timeLimit = Arguments::toDuration(value);
        } else if (name == "scoring") {
            plan.scoringTime = Arguments::toDuration(value);
        } else {
            // Whatever is not about the battle itself is taken for a bot's setting; a plan without
            // bots ignores it.
            for (Seat* bot : botsOf(plan))
                rigBot(*bot, name, value);
        }
    }
}

void BattleCommands::rigBot(Seat& bot, const std::string& name, const std::string& value) {
    if (name == "skill") {
        bot.bot.value().skill = toSkill(value);
    } else if (name == "drive") {
        bot.bot.value().drives = Arguments::toFlag(value);
    } else if (name == "shoot") {
        bot.bot.value().shoots = Arguments::toFlag(value);
    } else if (name == "health") {
        // Held at 1 or more, so that 0 or less can't start a bot without health.
        bot.health = std::max(1, Arguments::toNumber(value));
    } else if (name == "hero") {
        require(config().findCard(value, battle::CardKind::Hero), concat("There is no hero ", value));
        bot.tank.hero = {value, bot.tank.base.level};
    } else {
        require(name == "deck", concat("There is no setting ", name));
        // The given cards replace the deck and take the level of the tank's base: A,B on a base of
        // level 5 gives two cards of level 5.
        bot.deck.clear();
        for (const std::string& id : split(value, ",")) {
            require(config().findCard(id, battle::CardKind::Weapon), concat("There is no weapon ", id));
            bot.deck.push_back({id, bot.tank.base.level});
        }
    }
}

// With no battle running this prints an empty array.
std::string BattleCommands::list(const Arguments& /*arguments*/) {
    Value battles = Value::array();
    for (Match* match : _battles.running()) {
        Value tanks = Value::array();
        for (const Fighter& fighter : match->fighters()) {
            tanks.push(Value::object({{"id", fighter.id()},
                                      {"name", fighter.seat.name},
                                      {"team", fighter.team},
                                      {"x", match->tank(fighter).x()},
                                      {"health", match->tank(fighter).health()},
                                      {"energy", fighter.energy},
                                      {"fuel", fighter.drivetrain.wholeFuel()},
                                      {"weapon", fighter.weapon.id},
                                      {"fired", fighter.hasFired}}));
        }
        battles.push(Value::object({{"room", match->room()},
                                    {"mode", match->plan().mode.word()},
                                    {"turn", match->phase.turn},
                                    {"state", wireName(match->phase.state)},
                                    {"tanks", tanks}}));
    }
    return toJson(battles, 2);
}

std::string BattleCommands::change(const Arguments& arguments) {
    Match& match = refereeNamed(arguments.text(0)).match();
    // refereeNamed has refused a user who is in no battle, so find is expected to give this user's
    // fighter.
    const Fighter& user = *match.find(feature<Accounts>().named(arguments.text(0)));
    for (Fighter& fighter : match.fighters()) {
        // isMeant goes first, so an unknown word is refused at the first fighter, dead or not,
        // before anything changes.
        if (!isMeant(arguments.text(1), user, fighter) || !match.isAlive(fighter))
            continue;
        for (const auto& [name, value] : arguments.options())
            change(match, fighter, name, value);
    }
    return {};
}

void BattleCommands::change(Match& match, Fighter& fighter, const std::string& name, const std::string& value) {
    if (name == "health") {
        match.setHealth(fighter, Arguments::toNumber(value));
    } else if (name == "fuel") {
        match.setFuel(fighter, Arguments::toNumber(value));
    } else if (name == "energy") {
        // Written to the fighter directly, so the limits are kept here: with a maximum of 10, 99
        // becomes 10 and -3 becomes 0.
        fighter.energy = std::clamp(Arguments::toNumber(value), 0, match.settings().maxEnergy);
    } else {
        require(name == "autopilot", concat("There is no setting ", name));
        if (value != "off") {
            // Sets a whole new style, so drives and shoots go back to their defaults.
            fighter.seat.bot = BotStyle{toSkill(value)};
        } else if (fighter.isPlaying()) {
            // A fighter that is not playing keeps its style, and the command passes without an
            // error.
            fighter.seat.bot.reset();
        }
    }
}

Referee& BattleCommands::refereeNamed(const std::string& user) {
    Referee* referee = _battles.refereeOf(feature<Accounts>().named(user));
    require(referee != nullptr, concat(user, " is in no battle"));
    return *referee;
}

}  // namespace brannoc::localserver
