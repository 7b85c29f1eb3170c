/*
 * Keeps every battle in a map by id, from its start until some time after its end. A repeating
 * timer drives each battle's referee, which calls back into settle with its verdict; the result is
 * paid out there and announced by the referee. Once the referee has finished, the same timer slot
 * holds the delayed close that removes the room and the battle. Requests made in a room are
 * matched by room and sender and also reach finished battles, while lookups by person alone pass
 * over finished battles and those that the person has left.
 */
#include "localserver/battle/Battles.h"

#include <algorithm>

#include "battle/config/ArenaConfig.h"
#include "battle/config/GameConfig.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Controls.h"
#include "localserver/battle/Draft.h"
#include "localserver/battle/Referee.h"
#include "localserver/battle/Settlement.h"
#include "localserver/battle/Surrenders.h"
#include "localserver/bots/BotRoster.h"
#include "localserver/player/Players.h"
#include "protocol/Battle.h"
#include "protocol/BattleMoves.h"
#include "protocol/BattleSearch.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerRequests.h"
#include "protocol/PlayerStats.h"
#include "protocol/Rooms.h"
#include "protocol/Routing.h"

namespace brannoc::localserver {
namespace {

constexpr char ROOM_GROUP[] = "battles";
constexpr char FIELD_FORM_FAULT[] = "field-form";
constexpr Millis TICK = 50;
// For the emotes of the result screen.
constexpr Millis ROOM_AFTERLIFE = 30 * SECOND_MS;
// The least time between two emotes of one fighter.
constexpr Millis EMOTE_INTERVAL = 2 * SECOND_MS;
// A battle without deadlines would wait for ever for people who have gone.
constexpr Millis LONGEST_DESERTION = 10 * MINUTE_MS;

}  // namespace

// The timer is the repeating tick while the battle runs and the one-shot close afterwards, so
// cancelling it stops whichever is due. The report stays empty until settle fills it. The value
// attendedAt is on the match's clock, since update compares it with match.now().
struct Battles::Running {
    std::unique_ptr<Referee> referee;
    TimerId timer = 0;
    Millis startedAt = 0;
    Millis attendedAt = 0;
    BattleReport report;
};

Battles::Battles(Server& server)
    : Feature(server),
      _settings(data("battles"), data("bots")),
      _arenas(std::make_unique<battle::ArenaConfig>(data("arenas"))) {
    addRoutes();
    on(hooks().signedIn, &Battles::bringBack);
    faults().declare(FIELD_FORM_FAULT, "New battles announce their states field by field, without a snapshot.");
}

// Defined here because Running and ArenaConfig are incomplete in the header, and a unique_ptr
// needs the whole type to delete it.
Battles::~Battles() = default;

void Battles::addRoutes() {
    // Called only for what senderOf does besides: it rejects a sender who is not in this battle
    // and notes the presence of one who is.
    handle(REQ_START_BATTLE, [this](const Request& request) { senderOf(request); });
    handle(REQ_BATTLE_CONTROL,
           [this](const Request& request) { takeControl(matchFor(request), senderOf(request), request.params); });
    handle(REQ_BATTLE_MOVEMENT_SAMPLE, [this](const Request& request) {
        takeMovementSample(matchFor(request), senderOf(request), request.params);
    });
    answer(REQ_BATTLE_WEAPON_SELECT, CMD_BATTLE_WEAPON_SELECTED, [this](const Request& request) {
        return takeWeaponPick(matchFor(request), senderOf(request), request.params);
    });
    handle(REQ_BATTLE_STATE_ON_EXPLOSION_FINISH,
           [this](const Request& request) { runningFor(request).referee->noteShotsSeen(senderOf(request)); });
    handle(REQ_BATTLE_RECONNECT, &Battles::reconnect);
    handle(REQ_BATTLE_SURRENDER, &Battles::surrender);
    handle(REQ_BATTLE_EMOTE, &Battles::emote);
}

Seat Battles::seat(UserId user) {
    Players& players = feature<Players>();
    const Account& account = feature<Accounts>().get(user);
    Seat seat{.user = user,
              .name = account.name,
              .tag = account.tag,
              .medals = players.get(user).medals,
              .tank = players.tankParts(user),
              .deck = players.weapons(user, players.get(user).deck())};
    // Runs last, so that listeners find the seat filled in and can replace what is there.
    seating(seat);
    return seat;
}

// The seat is built under the resident's own id, which the lookups and the seating hook need, and
// only then is the id negated: resident 7 fights as -7, for which isBot() is true. The skill
// follows from the resident's medals.
Seat Battles::standIn(UserId resident) {
    Seat standIn = seat(resident);
    standIn.user = -resident;
    standIn.bot = BotStyle{BotRoster(config(), data("bots"), random()).skillAt(standIn.medals)};
    return standIn;
}

BattlePlan Battles::plan(std::string_view modeId, std::vector<std::vector<Seat>> teams) {
    const GameMode* mode = _settings.findMode(modeId);
    // The null test has to come first, since the rest reads the mode. With sizes of 2 and 2, one
    // team of one person passes, while three teams, or a team of three, are refused.
    require(mode && teams.size() <= mode->teamSizes.size(), SearchRefusal::ModeUnavailable);
    for (std::size_t team = 0; team < teams.size(); ++team)
        require(std::ssize(teams[team]) <= mode->teamSizes[team], SearchRefusal::ModeUnavailable);
    BotRoster roster(config(), data("bots"), random());
    return draftBattle(config(), *mode, std::move(teams), roster);
}

// The order matters: the hook may still change the plan, the referee is then built from it, the
// fighters leave their earlier battles, and only then does the new one enter the map and get its
// room and its messages.
Match& Battles::start(BattlePlan plan) {
    starting(plan);
    const auto id = static_cast<int>(db().nextId("battle"));
    Venue venue{server().config(),
                _settings,
                *_arenas,
                [this] { return server().scheduler().now(); },
                [this, id](UserId user) { return rooms().isIn(user, Match::roomOf(id)); },
                [this](UserId user, std::string_view name, const TypedObject& params) { send(user, name, params); }};
    // The callback holds the id and not the Running, which does not exist yet. settle looks the id
    // up, so no verdict may come before the battle is in the map.
    auto referee = std::make_unique<Referee>(id, std::move(plan), std::move(venue), random().next(),
                                             [this, id](const Verdict& verdict) { return settle(id, verdict); });
    if (faults().isOn(FIELD_FORM_FAULT))
        referee->useFieldForm();
    Match& match = referee->match();
    // This must run before the new battle is in the map, or refereeOf could find that one and
    // abandon would give it up. The inner loop also takes people out of the rooms of battles that
    // are finished or that they had already left.
    for (const Fighter& fighter : match.fighters()) {
        abandon(fighter.id());
        for (const auto& [earlierId, earlier] : _battles)
            rooms().leave(fighter.id(), Match::roomOf(earlierId));
    }

    rooms().create(match.room(), ROOM_GROUP, battleRoomVariables(match.plan().arena));
    Running& running = *(_battles[id] = std::make_unique<Running>());
    // Moving the unique_ptr leaves the Referee where it is, so the reference to its match stays
    // good. Attendance counts from now, which gives people the full time to turn up.
    running = {std::move(referee), every(TICK, [this, id] { update(id); }), now(), match.now()};
    opened(match);
    for (Fighter& fighter : match.fighters()) {
        // Whoever cannot be put into the room is sent nothing here; bringBack tries again when
        // they sign in.
        if (fighter.isPlaying() && rooms().join(fighter.id(), match.room()))
            send(fighter.id(), CMD_START_BATTLE, running.referee->entryData(fighter, false));
    }
    return match;
}

// Skips battles that the person has left, so that they can already be in another while the old one
// goes on without them.
Referee* Battles::refereeOf(UserId user) {
    for (const auto& [id, running] : _battles) {
        const Fighter* fighter = running->referee->match().find(user);
        if (fighter && fighter->isPlaying() && !running->referee->isFinished())
            return running->referee.get();
    }
    return nullptr;
}

Match* Battles::matchOf(UserId user) {
    Referee* referee = refereeOf(user);
    return referee ? &referee->match() : nullptr;
}

Match& Battles::matchFor(const Request& request) {
    return runningFor(request).referee->match();
}

std::vector<Match*> Battles::running() {
    std::vector<Match*> matches;
    for (const auto& [id, running] : _battles) {
        if (!running->referee->isFinished())
            matches.push_back(&running->referee->match());
    }
    return matches;
}

void Battles::abandon(UserId user) {
    if (Referee* referee = refereeOf(user))
        giveUp(*referee, *referee->match().find(user), false);
}

void Battles::withdraw(UserId user) {
    Referee* referee = refereeOf(user);
    // Too late once the battle has started or the person has entered it; the call then changes
    // nothing.
    if (!referee || referee->hasStarted() || referee->match().find(user)->hasEntered)
        return;
    Match& match = referee->match();
    referee->depart(*match.find(user), Departure::Withdrawn);
    rooms().leave(user, match.room());
    // With nobody left playing, the room and the referee go at once and do not tick on.
    if (std::ranges::none_of(match.fighters(), &Fighter::isPlaying))
        close(match.id());
}

Battles::Running& Battles::runningFor(const Request& request) {
    for (const auto& [id, running] : _battles) {
        // Asks neither whether the battle is finished nor whether the fighter still plays, so
        // callers for whom that matters must test it themselves.
        if (Match::roomOf(id) == request.room && running->referee->match().find(request.user))
            return *running;
    }
    throw Rejection(wireName(RoomRefusal::Required));
}

Fighter& Battles::senderOf(const Request& request) {
    Referee& referee = *runningFor(request).referee;
    // Cannot be null, since runningFor only returns a battle that has this user among its
    // fighters.
    Fighter& fighter = *referee.match().find(request.user);
    referee.notePresence(fighter);
    return fighter;
}

void Battles::update(int id) {
    Running& running = *_battles.at(id);
    Match& match = running.referee->match();
    if (std::ranges::any_of(match.fighters(), [&](const Fighter& fighter) { return match.isPresent(fighter); }))
        running.attendedAt = match.now();
    // The Running is destroyed by close, so nothing here may touch it afterwards. One person
    // present at any tick sets the count back to zero.
    if (match.now() - running.attendedAt > LONGEST_DESERTION)
        return close(id);

    try {
        running.referee->update();
    } catch (...) {
        // It would fail again on every tick.
        close(id);
        throw;
    }
    // Reached once for each battle, because the tick that leads here is cancelled. The battle
    // stays in the map for its afterlife, so that requests from its room still find it.
    if (running.referee->isFinished()) {
        cancel(running.timer);
        running.timer = after(ROOM_AFTERLIFE, [this, id] { close(id); });
        recorded(running.report, running.referee->frames());
    }
}

TypedObject Battles::settle(int id, const Verdict& verdict) {
    Running& running = *_battles.at(id);
    Match& match = running.referee->match();
    // Replaces the whole report, so startedAt has to be set after it.
    running.report = settleBattle(feature<Players>(), match, verdict);
    running.report.startedAt = running.startedAt;
    // Comes before resultActions, so that anything the listeners change in the report is also in
    // the result that the players are shown.
    hooks().battleFinished(running.report);
    return resultActions(match, running.report);
}

void Battles::close(int id) {
    // The timer goes first: its callback looks the battle up by id, which would throw once the
    // entry is erased. Erasing destroys the referee and its match, so references to them end here.
    cancel(_battles.at(id)->timer);
    rooms().remove(Match::roomOf(id));
    _battles.erase(id);
}

void Battles::reconnect(const Request& request) {
    const std::string room = readBattleRoomRequest(request.params).roomName;
    // Found by person and not by the request's room, since a client that comes back may not be in
    // the battle's room yet. A battle that is finished, or that the person has left, counts as not
    // found.
    Referee* referee = refereeOf(request.user);
    if (!referee || referee->match().room() != room)
        throw Rejection(wireName(RoomRefusal::NotFound), refusalNaming(room));
    if (request.room != room && !rooms().join(request.user, room))
        throw Rejection(wireName(RoomRefusal::JoinFailed), refusalNaming(room));
    send(request.user, CMD_RESET_BATTLE, referee->entryData(*referee->match().find(request.user), true));
}

/// A player whose link broke as their battle was formed never heard of it. Put back into its room before their sign-in
/// is answered, their game knows the battle, and asks for it.
void Battles::bringBack(UserId user) {
    Referee* referee = refereeOf(user);
    // Someone who had entered is not put back here; their client asks through reconnect.
    if (referee && !referee->match().find(user)->hasEntered)
        rooms().join(user, referee->match().room());
}

void Battles::surrender(const Request& request) {
    Referee& referee = *runningFor(request).referee;
    Fighter& fighter = senderOf(request);
    const BattlePlan& plan = referee.match().plan();
    // Only a battle that is neither friendly nor a tutorial counts as a surrender. A request after
    // the end, or from someone who has already left, is ignored without an answer.
    if (fighter.isPlaying() && !referee.isFinished())
        giveUp(referee, fighter, !plan.friendly && plan.tutorial.empty());
}

void Battles::giveUp(Referee& referee, Fighter& fighter, bool counts) {
    Match& match = referee.match();
    // Whoever is destroyed, or has only the announcement to wait for, gives nothing up by going.
    if (!match.isAlive(fighter) || match.livingEnemies(fighter).empty())
        return referee.depart(fighter, Departure::Retired);
    // Nor does whoever never saw the battle.
    if (!fighter.hasEntered)
        return referee.depart(fighter, Departure::Withdrawn);

    Surrenders& surrenders = feature<Surrenders>();
    // The order of the operands matters: surrenders.count is not called at all when the departure
    // does not count, as when abandon leads here.
    const bool isPenalised = counts && surrenders.count(fighter.id());
    // Settled as a loss right away, without waiting for the verdict on the battle.
    settleMedals(feature<Players>(), match, fighter, Outcome::Loss);
    // The access is read after the surrender has been counted, so the announcement tells it with
    // this one included.
    match.broadcast(CMD_BATTLE_SURRENDER,
                    battleSurrenderDocument({fighter.id(), surrenders.access(fighter.id()), isPenalised}));
    referee.depart(fighter, Departure::Surrendered);
}

void Battles::emote(const Request& request) {
    Match& match = matchFor(request);
    Fighter& fighter = senderOf(request);
    const std::string emote = readBattleEmoteRequest(request.params);
    // An emote that the player does not own is refused with an error, whereas one that comes too
    // soon is dropped silently below.
    require(std::ranges::count(feature<Players>().get(request.user).emotes, emote) > 0,
            CollectionRefusal::EmoteNotOwned);
    if (fighter.isPlaying() && match.now() >= fighter.emoteAllowedAt) {
        fighter.emoteAllowedAt = match.now() + EMOTE_INTERVAL;
        match.emote(fighter, emote);
    }
}

}  // namespace brannoc::localserver
