#include "localserver/battle/Duels.h"

#include <algorithm>

#include "battle/config/ConfigCheck.h"
#include "localserver/battle/Referee.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

constexpr int ARENAS = 12;

}  // namespace

Duels::Record& Duels::Record::operator+=(const Record& other) {
    winShare += other.winShare;
    turns += other.turns;
    minutes += other.minutes;
    return *this;
}

Duels::Duels(std::uint64_t seed)
    : _config(battle::loadGameConfig(defaultPackageFolder() + "/data")),
      _settings(data("battles"), data("bots")),
      _arenas(data("arenas")),
      _bots(data("bots")),
      _random(seed) {}

Value Duels::data(std::string_view name) {
    return parseJson(readFile(concat(defaultPackageFolder(), "/data/", name, ".json")));
}

Duels::Record Duels::play(int battles, const std::function<BattlePlan()>& arrange) {
    Record record;
    for (int id = 0; id < battles; ++id) {
        Millis now = 0;
        const Venue venue{_config, _settings, _arenas, [&] { return now; }, [](UserId) { return false; }, {}};
        BattlePlan plan = arrange();
        const bool hasHand = std::ranges::any_of(plan.teams, [](const std::vector<Seat>& team) {
            return std::ranges::any_of(team, [](const Seat& seat) { return seat.bot && seat.bot->hand; });
        });
        Referee referee(id, std::move(plan), venue, _random.next(), [&](int winner) {
            record.winShare += (winner == 0 ? 1 : winner == Referee::DRAW ? 0.5 : 0) / battles;
            return TypedObject();
        });
        for (; !referee.isFinished(); now += 100)
            referee.update();
        const int turns = referee.match().phase.turn;
        record.turns += static_cast<double>(turns) / battles;
        const Millis thinking = hasHand ? 0 : turns * THINKING_PER_TURN;
        record.minutes += static_cast<double>(now + thinking) / MINUTE_MS / battles;
    }
    return record;
}

BattlePlan Duels::against(Seat seat, std::string_view modeId) {
    const GameMode& mode = *_settings.findMode(modeId);
    seat.healthMultiplier = mode.giantHealth;
    if (mode.giantEnergyPerTurn > 0)
        seat.energyPerTurn = mode.giantEnergyPerTurn;
    // Bots alone spend about half of a person's time, so they are given half of the limit.
    const bool isPersonsPace = seat.bot && seat.bot->hand;
    BattlePlan plan{.arena = _config->progress().getArenaForMedal(seat.medals),
                    .teams = {{seat}},
                    .friendlyFire = std::ranges::max(mode.teamSizes) == 1,
                    .timeLimit = isPersonsPace ? mode.timeLimit : mode.timeLimit / 2};
    roster().fill(plan.teams, mode.teamSizes);
    return plan;
}

BattlePlan Duels::newcomerDuel(int medals) {
    Seat seat = newcomer();
    seat.medals = medals;
    return against(seat);
}

BattlePlan Duels::lesson(std::string_view name) {
    const Value stage = data("tutorial")[name];
    Seat pupil = newcomer();
    BattlePlan plan = against(pupil);
    plan.terrain = battle::buildTerrainData(data("arenas")["terrains"][stage["terrain"].asText()].asNumbers());
    plan.timeLimit = 0;
    plan.hasDeadlines = stage["timed"].asBool();
    Seat& enemy = plan.teams.back().front();
    enemy.bot = BotStyle{.drives = stage["enemy"]["drives"].asBool()};
    enemy.health = stage["enemy"]["health"].optionalNumber();
    return plan;
}

Seat Duels::starter(BotStyle style) {
    Seat seat{.user = -100, .tank = {{"base_ranger"}, {"cannon_trooper"}, {"hero_none"}}, .bot = style};
    for (const std::string& id : data("starter")["deck"].asTexts())
        seat.deck.push_back({id});
    return seat;
}

Seat Duels::veteran(int medals) {
    Seat seat = roster().recruit(medals, 5);
    seat.user = -100;
    return seat;
}

/// Two bots alike but for what `differ` changes in them, at one level on any arena. The one to measure comes first.
BattlePlan Duels::evenDuel(int level, double skill, const std::function<void(Seat&, Seat&)>& differ) {
    Seat seat = starter({.skill = skill});
    Seat rival = seat;
    rival.user = -1;
    differ(seat, rival);
    for (Seat* each : {&seat, &rival}) {
        for (battle::PartChoice* part : {&each->tank.base, &each->tank.cannon, &each->tank.hero})
            part->level = level;
        for (battle::WeaponChoice& card : each->deck)
            card.level = level;
    }
    return {.arena = _random.integer(1, ARENAS), .teams = {{seat}, {rival}}, .timeLimit = 4 * MINUTE_MS};
}

BattlePlan Duels::weaponDuel(const std::string& weapon, int level, double skill) {
    return evenDuel(level, skill, [&](Seat& seat, Seat& rival) {
        std::vector<std::string> others = collectible(battle::CardKind::Weapon);
        std::erase(others, weapon);
        _random.shuffle(others);
        seat.deck = {{weapon}, {"shell"}, {weapon}, {"triple_shot"}, {weapon}, {"heavy_shell"}};
        rival.deck = {{others[0]}, {"shell"}, {others[1]}, {"triple_shot"}, {others[2]}, {"heavy_shell"}};
    });
}

BattlePlan Duels::heroDuel(const std::string& hero, int level, double skill) {
    return evenDuel(level, skill, [&](Seat& seat, Seat& rival) {
        std::vector<std::string> others = collectible(battle::CardKind::Hero);
        std::erase(others, hero);
        others.push_back(battle::NO_HERO_ID);
        seat.tank.hero = {hero};
        rival.tank.hero = {_random.pick(others)};
    });
}

std::vector<std::string> Duels::collectible(battle::CardKind kind) const {
    std::vector<std::string> ids;
    for (const battle::CardDefinition& card : _config->cards()) {
        if (card.kind == kind && card.isCollectible())
            ids.push_back(card.id);
    }
    return ids;
}

}  // namespace brannoc::localserver
