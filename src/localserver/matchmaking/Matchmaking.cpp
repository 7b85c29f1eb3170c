/*
 * Queues players and parties by mode and starts a battle when its seats are filled, or sooner when
 * someone seated accepts bots. A request first passes the checks for repeats, then may go to
 * another feature or to the party handler, and otherwise becomes a ticket. The queue and the
 * attempts are kept in step through hooks: closing an attempt removes its ticket, and removing a
 * party's ticket closes the attempts of the other members. Those hooks can call back into this
 * code, which is why tickets leave the queue before anyone is told.
 */
#include "localserver/matchmaking/Matchmaking.h"

#include <algorithm>

#include "localserver/battle/Battles.h"
#include "localserver/battle/Referee.h"
#include "localserver/battle/Surrenders.h"
#include "localserver/matchmaking/Attempts.h"
#include "localserver/player/Residents.h"
#include "protocol/BattleSearch.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Rooms.h"

namespace brannoc::localserver {
namespace {

constexpr char BOTS_ONLY_FAULT[] = "bots-only";
constexpr char BATTLES_FULL_FAULT[] = "battles-full";
constexpr std::size_t MAX_ATTEMPT_ID_LENGTH = 96;

using Teams = std::vector<std::vector<UserId>>;

bool isQuickBattle(const BattlePlan& plan) {
    return !plan.friendly && plan.tutorial.empty() && plan.context.empty();
}

/// Puts a party on the team with the fewest people that has room, so that people oppose each other.
bool place(Teams& teams, const std::vector<int>& sizes, const std::vector<UserId>& party) {
    std::vector<UserId>* best = nullptr;
    for (std::size_t team = 0; team < teams.size(); ++team) {
        const bool fits = std::ssize(teams[team]) + std::ssize(party) <= sizes[team];
        // On a tie the earlier team wins. With sizes 2 and 2, a party of two fills the first team
        // and the next single player joins the second.
        if (fits && (!best || teams[team].size() < best->size()))
            best = &teams[team];
    }
    if (best)
        best->insert(best->end(), party.begin(), party.end());
    return best != nullptr;
}

}  // namespace

Matchmaking::Matchmaking(Server& server)
    : Feature(server), _battles(feature<Battles>()), _attempts(feature<Attempts>()) {
    handle(REQ_NEW_BATTLE, &Matchmaking::onNewBattle);
    on(hooks().signedOut, &Matchmaking::stopSearching);
    on(hooks().variablesSet, [this](UserId user, const TypedObject& variables) {
        // Variables that say nothing about readiness count as ready, so unrelated updates do not
        // end a search.
        if (readMatchmakingReadiness(variables).value_or(true))
            return;
        stopSearching(user);
        // The match may have crossed the cancellation on its way.
        if (const Match* match = _battles.matchOf(user); match && isQuickBattle(match->plan()))
            _battles.withdraw(user);
    });
    on(_attempts.closed, [this](UserId user, const Attempt&) { dequeue(user); });
    on(_battles.opened, [this](Match& match) {
        for (const Fighter& fighter : match.fighters())
            dequeue(fighter.id());
    });

    // Whoever is in the lobby hears how many are.
    on(hooks().lobbyJoined, [this](UserId) { announceLobbyCount(); });
    on(hooks().roomLeft, [this](UserId, const std::string& room) {
        if (room == VAL_LOBBY_ROOM_NAME)
            announceLobbyCount();
    });

    faults().declare(BOTS_ONLY_FAULT, "Clients are told to search for bots alone.");
    faults().declare(BATTLES_FULL_FAULT, "Matchmaking finds no room for a battle.");
    on(hooks().statsAnswer,
       [this](UserId, TypedObject& stats) { stats.merge(botsOnlyStatsFields(faults().isOn(BOTS_ONLY_FAULT))); });
}

void Matchmaking::announceLobbyCount() {
    // Without a lobby room there is nobody to tell.
    if (const Room* lobby = rooms().find(VAL_LOBBY_ROOM_NAME))
        rooms().send(VAL_LOBBY_ROOM_NAME, CMD_LOBBY_UPDATE_USER_COUNT,
                     lobbyUserCountFields(static_cast<int>(lobby->users.size())));
}

void Matchmaking::enqueue(const std::string& modeId, std::vector<UserId> members) {
    // A party is never split, so it must fit into the mode's largest team.
    const GameMode* mode = _battles.settings().findMode(modeId);
    require(mode && !members.empty() && std::ssize(members) <= std::ranges::max(mode->teamSizes),
            SearchRefusal::ModeUnavailable);
    // Takes each member out of an earlier search, which also breaks up any other party they were
    // queued with.
    for (const UserId member : members)
        dequeue(member);
    _queue.push_back({modeId, std::move(members)});
    matchUp(*mode);
}

void Matchmaking::dequeue(UserId user) {
    const Ticket* found = ticketOf(user);
    if (!found)
        return;
    // A copy, because erasing invalidates the pointer and the members are still needed.
    const Ticket ticket = *found;
    // Erased before the others' attempts are closed: each closing calls this method again for that
    // member, and it must then find no ticket.
    _queue.erase(_queue.begin() + (found - _queue.data()));
    // A party does not go on without one of its members. The attempt of the user who left is up to
    // the caller.
    for (const UserId member : ticket.members) {
        if (member != user)
            _attempts.close(member, AttemptState::Failed, std::string(wireName(SearchRefusal::PartyBrokeUp)));
    }
    announceCount(*_battles.settings().findMode(ticket.mode));
}

bool Matchmaking::isQueued(UserId user) const {
    return std::ranges::any_of(_queue, [&](const Ticket& ticket) { return std::ranges::count(ticket.members, user); });
}

void Matchmaking::onNewBattle(const Request& request) {
    const BattleSearch wanted = readBattleSearch(request.params);
    const std::string& attemptId = wanted.attemptId;
    require(attemptId.size() <= MAX_ATTEMPT_ID_LENGTH, SearchRefusal::ModeUnavailable);
    if (!attemptId.empty()) {
        const Attempt* known = _attempts.find(request.user, attemptId);
        // A late repeat of an attempt that has ended or found its battle gets its state again and
        // starts no new search. One that is still searching in the same mode goes on, since it may
        // now ask for bots.
        if (known && (known->mode != wanted.gameMode || !known->isOpen() || known->state == AttemptState::Matched))
            return _attempts.report(request.user, *known);
    } else if (isRepeatOfAMatch(request.user, wanted.gameMode)) {
        return;
    }

    try {
        search(request, wanted);
    } catch (const Refusal&) {
        // The client cannot leave its search screen until the attempt has ended too.
        if (!attemptId.empty()) {
            // The attempt is looked up when this runs, as the refusal may have come before it was
            // opened, for example for an unknown mode. In that case a failed state is reported for
            // the bare id. The captures are copies because the search data ends with this call.
            after(0, [this, user = request.user, attemptId] {
                if (const Attempt* attempt = _attempts.current(user); attempt && attempt->id == attemptId)
                    return _attempts.close(user, AttemptState::Failed);
                _attempts.report(user, {.id = attemptId, .state = AttemptState::Failed});
            });
        }
        throw;
    }
}

void Matchmaking::search(const Request& request, const BattleSearch& wanted) {
    const UserId user = request.user;
    const std::string& modeId = wanted.gameMode;
    feature<Surrenders>().requireUnblocked(user);
    // A repeated request during a search is not announced as a new one.
    if (!isQueued(user) && !_attempts.current(user))
        searchBegun(user);
    if (_diversions.contains(modeId)) {
        // The mode belongs to another feature, so the player must not stay in this queue as well.
        dequeue(user);
        return _diversions.at(modeId)(request);
    }
    const GameMode* mode = _battles.settings().findMode(modeId);
    require(mode != nullptr, SearchRefusal::ModeUnavailable);
    if (faults().isOn(BATTLES_FULL_FAULT))
        return send(user, CMD_MATCHMAKING_FAILED, matchmakingFailureDocument({"No room for a battle"}));

    if (wanted.attemptId.empty()) {
        _attempts.close(user, AttemptState::Superseded);
    } else if (!_attempts.find(user, wanted.attemptId)) {
        // Needed for a player who was queued without an attempt: opening one closes the previous
        // attempt, and with none open nothing would remove the old ticket.
        dequeue(user);
        _attempts.open(user, wanted.attemptId, modeId);
    }

    const Ticket* ticket = ticketOf(user);
    // A repeat for the same mode keeps its ticket and its place in the queue, and does not call
    // the party handler again.
    const bool isWaiting = ticket && ticket->mode == modeId;
    if (!isWaiting && !wanted.buddyNames.empty()) {
        require(_partyHandler != nullptr, SearchRefusal::ModeUnavailable);
        return _partyHandler(user, wanted.buddyNames);
    }
    if (const Attempt* attempt = _attempts.current(user))
        _attempts.report(user, *attempt);
    if (!isWaiting) {
        dequeue(user);
        _queue.push_back({modeId, {user}});
    }
    // Looked up afresh, since the queue may have changed above. Once given, consent to bots stays:
    // a later request without it does not take it back. For a party it holds for the whole ticket.
    ticketOf(user)->acceptsBots |= wanted.includeBots;
    matchUp(*mode);
}

/// A request for bots can cross the battle that has just been found.
bool Matchmaking::isRepeatOfAMatch(UserId user, const std::string& mode) {
    Referee* referee = _battles.refereeOf(user);
    if (!referee || referee->hasStarted())
        return false;
    Match& match = referee->match();
    const Fighter& fighter = *match.find(user);
    // Applies while the battle has not started and the fighter is present but has not entered.
    // After that the same request is a new search.
    return match.plan().mode.word() == mode && match.isPresent(fighter) && !fighter.hasEntered;
}

void Matchmaking::stopSearching(UserId user) {
    // The hook runs last, so its handlers see the player out of the queue.
    dequeue(user);
    searchStopped(user);
}

Matchmaking::Ticket* Matchmaking::ticketOf(UserId user) {
    const auto found =
        std::ranges::find_if(_queue, [&](const Ticket& ticket) { return std::ranges::count(ticket.members, user); });
    return found == _queue.end() ? nullptr : &*found;
}

void Matchmaking::matchUp(const GameMode& mode) {
    // Whoever has asked for bots is owed a battle now, and is seated first.
    std::stable_partition(_queue.begin(), _queue.end(), [](const Ticket& ticket) { return ticket.acceptsBots; });
    // Fills one battle on trial, in queue order. A party that does not fit is passed over, and
    // smaller ones behind it may still be seated. With sizes 2 and 2, a party of two and two
    // single players make the four seats; two single players start at once if either accepts bots.
    Teams teams(mode.teamSizes.size());
    std::vector<Ticket> left;
    int seated = 0;
    bool acceptsBots = false;
    for (const Ticket& ticket : _queue) {
        if (ticket.mode == mode.id && place(teams, mode.teamSizes, ticket.members)) {
            seated += static_cast<int>(ticket.members.size());
            acceptsBots |= ticket.acceptsBots;
        } else {
            left.push_back(ticket);
        }
    }
    // Those about to be seated still hear the count that completed their battle; the second
    // announcement reaches whoever remains.
    announceCount(mode);
    if (seated < mode.seats() && !acceptsBots)
        return;
    // Must come before the start. An opened battle dequeues its fighters, and a party whose ticket
    // was still there would be treated as broken up.
    _queue = std::move(left);
    startBattle(mode, teams);
    announceCount(mode);
}

void Matchmaking::startBattle(const GameMode& mode, const Teams& teams) {
    std::vector<std::vector<Seat>> seats;
    for (const std::vector<UserId>& team : teams) {
        // A team that nobody joined still gets its empty list, so that the teams keep their
        // positions.
        seats.emplace_back();
        for (const UserId user : team) {
            Seat seat = feature<Residents>().contains(user) ? _battles.standIn(user) : _battles.seat(user);
            // Lets the opened battle be matched with the search that led to it; without the id the
            // attempt would be superseded.
            if (const Attempt* attempt = _attempts.current(user))
                seat.attemptId = attempt->id;
            seats.back().push_back(std::move(seat));
        }
    }
    _battles.start(_battles.plan(mode.id, std::move(seats)));
}

void Matchmaking::announceCount(const GameMode& mode) {
    std::vector<UserId> waiting;
    for (const Ticket& ticket : _queue) {
        if (ticket.mode == mode.id)
            waiting.insert(waiting.end(), ticket.members.begin(), ticket.members.end());
    }
    // More may wait than one battle holds: seven people waiting for a mode of four seats are told
    // four.
    const int count = std::min(static_cast<int>(waiting.size()), mode.seats());
    for (const UserId user : waiting)
        send(user, CMD_UPDATE_READY_USER_COUNT, readyUserCountDocument({count}));
}

}  // namespace brannoc::localserver
