/*
 * Follows each team battle search from its opening to its end and tells the client of the changes.
 * Just the newest attempt of a user can be open, because opening one first closes the one before.
 * The end of a battle is not announced to this code but noticed at the next look at the attempt.
 * Closing runs a hook, through which others can drop what they hold for the search.
 */
#include "localserver/matchmaking/Attempts.h"

#include <algorithm>

#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "protocol/BattleSearch.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t REMEMBERED_ATTEMPTS = 8;

}  // namespace

Attempts::Attempts(Server& server) : Feature(server) {
    handle(REQ_MATCHMAKING_STATE, &Attempts::answerQuery);
    handle(REQ_MATCHMAKING_CANCEL, &Attempts::cancelAttempt);
    on(hooks().signedOut, &Attempts::forget);
    on(feature<Battles>().opened, &Attempts::onBattleOpened);
}

Attempt* Attempts::current(UserId user) {
    const auto found = _attempts.find(user);
    if (found == _attempts.end())
        return nullptr;
    // There is a last element, since a history is created by adding to it and trimming leaves
    // eight.
    Attempt& attempt = found->second.back();
    // Its client learns this from the battle itself, so it is not told.
    if (attempt.state == AttemptState::Matched) {
        // Being in a different battle also means that the matched one is over.
        const Match* match = feature<Battles>().matchOf(user);
        if (!match || match->room() != attempt.room)
            attempt.state = AttemptState::Finished;
    }
    return attempt.isOpen() ? &attempt : nullptr;
}

const Attempt* Attempts::find(UserId user, std::string_view id) {
    // Asking for the current attempt first also marks a matched one as finished when its battle
    // has gone, so that the history below is up to date.
    if (const Attempt* attempt = current(user); attempt && attempt->id == id)
        return attempt;
    if (!_attempts.contains(user))
        return nullptr;
    const std::deque<Attempt>& history = _attempts.at(user);
    const auto found = std::ranges::find(history, id, &Attempt::id);
    return found == history.end() ? nullptr : &*found;
}

Attempt& Attempts::open(UserId user, std::string id, std::string mode) {
    // Before the new one is added, as closing works on the newest attempt.
    close(user, AttemptState::Superseded);
    remember(user, {std::move(id), std::move(mode)});
    return _attempts.at(user).back();
}

void Attempts::report(UserId user, const Attempt& attempt) {
    send(user, CMD_MATCHMAKING_STATE,
         matchmakingStateDocument({.attemptId = attempt.id,
                                   .state = attempt.state,
                                   .reason = attempt.reason,
                                   .locked = attempt.locked,
                                   .roomName = attempt.room,
                                   .partyToken = attempt.partyToken}));
}

void Attempts::close(UserId user, AttemptState state, std::string reason) {
    Attempt* attempt = current(user);
    if (!attempt)
        return;
    // The state changes before the hook runs, so a handler that closes again finds nothing open
    // and the calls cannot go round in circles.
    attempt->state = state;
    attempt->reason = std::move(reason);
    report(user, *attempt);
    // Handlers get a copy, which stays valid if they open another attempt and the history drops
    // its oldest.
    closed(user, Attempt(*attempt));
}

void Attempts::answerQuery(const Request& request) {
    const std::string id = readAttemptControl(request.params).attemptId;
    const Attempt* attempt = find(request.user, id);
    report(request.user, attempt ? *attempt : Attempt{.id = id, .state = AttemptState::None});
}

void Attempts::cancelAttempt(const Request& request) {
    const std::string id = readAttemptControl(request.params).attemptId;
    const Attempt* attempt = find(request.user, id);
    // A locked attempt is not cancelled; the client is told its present state instead.
    if (attempt && attempt->isOpen() && !attempt->locked)
        return close(request.user, AttemptState::Canceled);
    // An attempt that never arrived is over too: a client that hears "none" would go on cancelling it.
    report(request.user, attempt ? *attempt : Attempt{.id = id, .state = AttemptState::Canceled});
}

void Attempts::onBattleOpened(Match& match) {
    for (const Fighter& fighter : match.fighters()) {
        Attempt* attempt = current(fighter.id());
        // The seat carries the attempt that led to it. A fighter who came into this battle another
        // way has their open search ended, since they can no longer take up its result.
        if (!attempt || attempt->id != fighter.seat.attemptId) {
            close(fighter.id(), AttemptState::Superseded);
            continue;
        }
        attempt->state = AttemptState::Matched;
        attempt->locked = true;
        attempt->room = match.room();
        report(fighter.id(), *attempt);
    }
}

void Attempts::remember(UserId user, Attempt attempt) {
    std::deque<Attempt>& history = _attempts[user];
    history.push_back(std::move(attempt));
    if (history.size() > REMEMBERED_ATTEMPTS)
        history.pop_front();
}

void Attempts::forget(UserId user) {
    // Closing needs the history, so it is erased afterwards.
    close(user, AttemptState::Canceled);
    _attempts.erase(user);
}

}  // namespace brannoc::localserver
