#include "localserver/ladder/WarBattles.h"

#include <algorithm>

#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/matchmaking/Matchmaking.h"
#include "protocol/BattleSearch.h"
#include "protocol/Clans.h"
#include "protocol/GameModes.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"
#include "protocol/Routing.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_DECK_NAME_BYTES = 64;
constexpr char HELD[] = "held";
constexpr Millis HELD_CHECK_INTERVAL = MINUTE_MS;
constexpr Millis PAIRING_INTERVAL = 500;

// What a map battle remembers of the ladder when it began, and of each fighter under the fighter's id.
constexpr char SEASON_CONTEXT[] = "ladder_season";
constexpr char TRAINING_CONTEXT[] = "ladder_training";
constexpr char DECK_CONTEXT[] = "ladder_deck";
constexpr char CLAN_CONTEXT[] = "ladder_clan";
constexpr char SECTOR_CONTEXT[] = "ladder_sector";

}  // namespace

WarBattles::WarBattles(Server& server) : Feature(server) {
    feature<Matchmaking>().divert(std::string(wireName(brannoc::GameMode::MapWar)),
                                  [this](const Request& request) { enter(request); });
    on(hooks().battleFinished, &WarBattles::settle);
    on(_ladder.seasonEnding, &WarBattles::resolveHeld);
    on(feature<Matchmaking>().searchStopped, [this](UserId user) { _volunteers.erase(user); });
    every(PAIRING_INTERVAL, [this] { pairUp(); });
    on(hooks().clockAdvanced, &WarBattles::resolveHeldIfOpen);
    every(HELD_CHECK_INTERVAL, [this] { resolveHeldIfOpen(); });
}

std::vector<WarBattles::DeckStatus> WarBattles::decks(UserId user) {
    const Match* match = feature<Battles>().matchOf(user);
    const int fighting = match ? match->plan().context.getInt(contextKey(DECK_CONTEXT, user)) : 0;
    std::vector<DeckStatus> list;
    for (const StoredDeck& deck : _armouries.get(user).decks) {
        const int index = static_cast<int>(list.size()) + 1;
        list.push_back({index, deck.name, deck.slots, _players.isValidDeck(user, deck.slots),
                        deck.usedOnDay == now() / DAY_MS, index == fighting});
    }
    return list;
}

void WarBattles::save(UserId user, int index, std::string name, Deck slots) {
    require(
        index >= 1 && index <= WAR_DECK_COUNT && slots.size() <= WAR_DECK_SIZE && name.size() <= MAX_DECK_NAME_BYTES,
        LadderRefusal::SaveDeckFailed);
    const std::vector<DeckStatus> held = decks(user);
    require(!held[index - 1].inUse, LadderRefusal::DeckInUse);
    require(!held[index - 1].usedToday, LadderRefusal::DeckUsedToday);
    for (const std::string& card : slots) {
        if (card.empty())
            continue;
        require(_players.get(user).cards.contains(card) && std::ranges::count(slots, card) == 1,
                LadderRefusal::SaveDeckFailed);
        for (const DeckStatus& other : held)
            require(other.index == index || std::ranges::count(other.slots, card) == 0, LadderRefusal::DeckSharesCard);
    }
    slots.resize(WAR_DECK_SIZE);
    _armouries.edit(user).decks[index - 1] = {std::move(name), std::move(slots)};
}

void WarBattles::enter(const Request& request) {
    const UserId user = request.user;
    Battles& battles = feature<Battles>();
    if (const Match* match = battles.matchOf(user); match && match->plan().mode == brannoc::GameMode::MapWar)
        throw Rejection(wireName(LadderRefusal::BattleInProgress), refusalNaming(match->room()));

    require(_clans.clanOf(user) != nullptr, LadderRefusal::NoBattalion);
    const SeasonPhase phase = _ladder.phase();
    require(phase != SeasonPhase::Settling && _ladder.clock().window(now()).open, LadderRefusal::WarClosed);
    const bool training = phase == SeasonPhase::Training;
    const int target = training ? sector::NONE : targetOf(user);
    const int index = readBattleSearch(request.params).keshMapDeckIndex;
    require(_clans.benefitsWaitSeconds(user) == 0 && index >= 1 && index <= WAR_DECK_COUNT,
            LadderRefusal::BattleEntryFailed);
    const DeckStatus deck = decks(user)[index - 1];
    require(deck.ready, LadderRefusal::DeckIncomplete);
    require(!deck.usedToday, LadderRefusal::DeckUsedToday);

    const auto waiting = _volunteers.find(user);
    const Millis since = waiting != _volunteers.end() ? waiting->second.since : server().scheduler().now();
    _volunteers[user] = {
        .deck = index, .clan = _clans.membership(user).clan, .target = target, .training = training, .since = since};
    send(user, CMD_UPDATE_READY_USER_COUNT, readyUserCountDocument({1, LADDER_WAITING_NEW_OPPONENT}));
    pairUp();
}

/// Two people of different clans fight each other; whoever has waited long enough fights a bot.
void WarBattles::pairUp() {
    const Millis waited = server().scheduler().now();
    const Millis patience = _ladder.rules()["opponentWaitSeconds"].asInt64() * SECOND_MS;
    std::vector<UserId> unmatched;
    for (const auto& [user, volunteer] : std::map(_volunteers)) {
        const auto rival = std::ranges::find_if(unmatched, [&, &mine = volunteer](UserId other) {
            const Volunteer& them = _volunteers.at(other);
            return them.clan != mine.clan && them.training == mine.training;
        });
        if (rival != unmatched.end()) {
            startBattle({*rival, user});
            unmatched.erase(rival);
        } else {
            unmatched.push_back(user);
        }
    }
    for (const UserId user : unmatched) {
        if (waited - _volunteers.at(user).since >= patience)
            startBattle({user});
    }
}

void WarBattles::startBattle(const std::vector<UserId>& people) {
    Battles& battles = feature<Battles>();
    std::vector<std::vector<Seat>> teams;
    TypedObject context{{SEASON_CONTEXT, _ladder.season().number},
                        {TRAINING_CONTEXT, _volunteers.at(people[0]).training}};
    for (const UserId user : people) {
        const Volunteer volunteer = _volunteers.at(user);
        _volunteers.erase(user);
        Seat seat = battles.seat(user);
        seat.deck = _players.weapons(user, _armouries.get(user).decks.at(volunteer.deck - 1).slots);
        teams.push_back({std::move(seat)});
        context.put(contextKey(DECK_CONTEXT, user), volunteer.deck)
            .put(contextKey(CLAN_CONTEXT, user), volunteer.clan)
            .put(contextKey(SECTOR_CONTEXT, user), volunteer.target);
    }
    BattlePlan plan = battles.plan(VAL_GAME_MODE_1V1, std::move(teams));
    plan.mode = brannoc::GameMode::MapWar;
    plan.kind = "kesh_map";
    plan.stakes = {.coins = true};
    plan.context = std::move(context);
    battles.start(std::move(plan));
}

std::string WarBattles::contextKey(std::string_view key, UserId user) {
    return concat(key, "_", user);
}

int WarBattles::targetOf(UserId user) {
    const WarBoard& board = _ladder.boardOf(user);
    const Warrior& warrior = _ladder.warrior(user);
    return std::ranges::count(board.legalTargets(warrior.clan), warrior.target()) > 0 ? warrior.target()
                                                                                      : board.autoTarget(warrior.clan);
}

void WarBattles::settle(BattleReport& report) {
    if (report.mode != brannoc::GameMode::MapWar)
        return;
    const TypedObject& context = report.context;
    const bool training = context.getBool(TRAINING_CONTEXT);
    std::vector<KeshMapImpact> impacts;
    for (const BattleParticipant& fighter : report.participants) {
        if (fighter.isBot())
            continue;
        const Strike strike{.user = fighter.user,
                            .clan = context.getLong(contextKey(CLAN_CONTEXT, fighter.user)),
                            .season = context.getInt(SEASON_CONTEXT),
                            .sector = context.getInt(contextKey(SECTOR_CONTEXT, fighter.user)),
                            .points = pointsOf(fighter),
                            .token = concat(report.battleId)};
        KeshMapImpact impact;
        if (training) {
            impact = {.phase = SeasonPhase::Training, .success = true};
        } else {
            _armouries.edit(fighter.user)
                .decks.at(context.getInt(contextKey(DECK_CONTEXT, fighter.user)) - 1)
                .usedOnDay = now() / DAY_MS;
            if (strike.season != _ladder.season().number) {
                impact = {.reasonCode = std::string(wireName(LadderRefusal::WarClosed))};
            } else if (_ladder.phase() == SeasonPhase::Settling || !_ladder.clock().window(now()).open) {
                _held.edit(HELD).strikes.push_back(strike);
                impact = {.admittedTargetCode = sector::code(strike.sector),
                          .phase = _ladder.phase(),
                          .success = true,
                          .pending = true};
            } else {
                impact = resolve(strike);
            }
        }
        impacts.push_back(told(std::move(impact), strike));
    }
    report.actions.merge(keshMapImpactsFields(impacts));
}

int WarBattles::pointsOf(const BattleParticipant& fighter) {
    const Value& rules = _ladder.rules();
    return fighter.outcome == Outcome::Win ? rules["winPoints"].asInt()
           : fighter.surrendered           ? 0
                                           : rules["lossPoints"].asInt();
}

KeshMapImpact WarBattles::told(KeshMapImpact impact, const Strike& strike) {
    impact.playerId = strike.user;
    impact.reservationToken = strike.token;
    return impact;
}

KeshMapImpact WarBattles::resolve(const Strike& strike) {
    if (_clans.find(strike.clan) == nullptr)
        return {.phase = SeasonPhase::War, .resolution = ImpactResolution::ClanDisbanded, .success = true};
    if (_clans.membership(strike.user).clan != strike.clan)
        return {.reasonCode = std::string(wireName(LadderRefusal::NoBattalion))};

    // The front may have moved during the battle.
    WarBoard& board = _ladder.editBoardOf(strike.user);
    const bool recovering = board.isLocked(strike.clan);
    const std::vector<int> legal = board.legalTargets(strike.clan);
    const int target = std::ranges::count(legal, strike.sector) > 0 ? strike.sector : board.autoTarget(strike.clan);
    const bool captured = board.strike(strike.clan, target, strike.points);
    const int bonus =
        captured && sector::isLandmark(target) ? strike.points * (_ladder.rules()["landmarkFactor"].asInt() - 1) : 0;
    board.find(strike.clan)->score += bonus;

    Warrior& warrior = _ladder.warrior(strike.user);
    warrior.score += strike.points + bonus;
    ++warrior.battles;
    struck(strike.user, target);
    return {.scoreAdded = strike.points + bonus,
            .admittedTargetCode = sector::code(strike.sector),
            .resolvedTargetCode = sector::code(target),
            .phase = SeasonPhase::War,
            .resolution = recovering && captured ? std::optional(ImpactResolution::HomeRecovery) : std::nullopt,
            .success = true,
            .captured = captured};
}

void WarBattles::resolveHeldIfOpen() {
    if (_held.get(HELD).strikes.empty())
        return;
    _ladder.season();
    if (_ladder.phase() != SeasonPhase::Settling && _ladder.clock().window(now()).open)
        resolveHeld();
}

void WarBattles::resolveHeld() {
    const std::vector<Strike> strikes = std::exchange(_held.edit(HELD).strikes, {});
    for (const Strike& strike : strikes)
        send(strike.user, CMD_KESH_MAP_BATTLE_RESULT, keshMapImpactsFields({told(resolve(strike), strike)}));
}

}  // namespace brannoc::localserver
