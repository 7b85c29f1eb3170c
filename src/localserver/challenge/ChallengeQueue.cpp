/*
 * Holds one ticket in memory for each user who joined, and settles the waits from a timer.
 * Requests only add, refresh or remove tickets; the timer's update pairs people, calls in a battle
 * for one who waits alone, or drops a ticket that can wait no longer. The end of a wait is sent
 * under the join command with the token of the joining request. A client has to keep sending
 * heartbeats, or its ticket is dropped as silent.
 */
#include "localserver/challenge/ChallengeQueue.h"

#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/battle/Surrenders.h"
#include "localserver/challenge/Challenges.h"
#include "protocol/Challenge.h"
#include "protocol/FeatureEnvelope.h"
#include "protocol/GameMode.h"

namespace brannoc::localserver {
namespace {

constexpr char EMPTY_QUEUE_FAULT[] = "challenge-no-bots";
constexpr Millis UPDATE_INTERVAL = 500;
constexpr std::size_t MAX_TICKET_ID_LENGTH = 96;

}  // namespace

ChallengeQueue::ChallengeQueue(Server& server) : Feature(server) {
    answer(REQ_CHALLENGE_QUEUE_JOIN, CMD_CHALLENGE_QUEUE_JOIN, &ChallengeQueue::join).echo(featureRequestEcho());
    answer(REQ_CHALLENGE_QUEUE_CANCEL, CMD_CHALLENGE_QUEUE_CANCEL, &ChallengeQueue::leave).echo(featureRequestEcho());
    answer(REQ_CHALLENGE_QUEUE_HEARTBEAT, CMD_CHALLENGE_QUEUE_HEARTBEAT, &ChallengeQueue::heartbeat)
        .echo(featureRequestEcho());
    on(hooks().signedOut, [this](UserId user) { _tickets.erase(user); });
    every(UPDATE_INTERVAL, [this] { update(); });
    faults().declare(EMPTY_QUEUE_FAULT, "No bot steps in for those who wait in the challenge's queue.");
}

TypedObject ChallengeQueue::join(const Request& request) {
    const ChallengeRequest asked = readChallengeRequest(request.params);
    const std::string& id = asked.ticketId;
    require(!id.empty() && id.size() <= MAX_TICKET_ID_LENGTH, ChallengeRefusal::Unavailable);
    const StoredRun run = feature<Challenges>().requirePlayableRun(request.user, asked.occurrenceId);
    require(run.id == asked.runId, ChallengeRefusal::NoRun);
    require(!feature<Surrenders>().isBlocked(request.user), ChallengeRefusal::SurrenderCooldown);
    // A new ticket replaces the user's former one, including one left over from an earlier match.
    _tickets[request.user] = {id, asked.token, run.occurrence, run.id, uptime(), uptime()};
    return Challenges::answerWith(
        challengeTicketDocument({.id = id, .matched = false, .queueExpiresAt = now() + limit("expirySeconds")}));
}

TypedObject ChallengeQueue::leave(const Request& request) {
    const Ticket* ticket = ticketOf(request);
    // A cancellation that arrives after the pairing is told so and keeps the ticket while the
    // battle runs. Once the battle is over, the ticket counts as unmatched here and is removed.
    const bool matched = ticket && ticket->matched && feature<Battles>().matchOf(request.user);
    if (ticket && !matched)
        _tickets.erase(request.user);
    return Challenges::answerWith(
        challengeTicketDocument({.id = readChallengeRequest(request.params).ticketId, .matched = matched}));
}

TypedObject ChallengeQueue::heartbeat(const Request& request) {
    Ticket* ticket = ticketOf(request);
    require(ticket != nullptr, ChallengeRefusal::SearchCancelled);
    ticket->heardAt = uptime();
    return Challenges::answerWith(challengeTicketDocument({.id = ticket->id}));
}

// The id must match too, so a late request about a replaced ticket does not touch the newer one.
// The pointer holds until that user's ticket is erased.
ChallengeQueue::Ticket* ChallengeQueue::ticketOf(const Request& request) {
    const auto found = _tickets.find(request.user);
    return found != _tickets.end() && found->second.id == readChallengeRequest(request.params).ticketId ? &found->second
                                                                                                        : nullptr;
}

void ChallengeQueue::update() {
    std::vector<UserId> waiting;
    // The loop walks a copy, because drop() erases from the map itself.
    for (const auto& [user, ticket] : std::map(_tickets)) {
        if (ticket.matched)
            continue;
        if (const WireWord<ChallengeRefusal> reason = obstacle(user, ticket); !reason.empty()) {
            drop(user, reason);
        } else if (waiting.push_back(user); waiting.size() == 2) {
            startBattle(std::exchange(waiting, {}));
        }
    }
    // At most one person is left over here, and the time until a battle without a second person
    // runs from joining, not from the last heartbeat.
    if (!waiting.empty() && !faults().isOn(EMPTY_QUEUE_FAULT) &&
        uptime() - _tickets.at(waiting.front()).joinedAt >= limit("standInAfterSeconds"))
        startBattle(waiting);
}

WireWord<ChallengeRefusal> ChallengeQueue::obstacle(UserId user, const Ticket& ticket) {
    if (uptime() - ticket.heardAt > limit("silenceSeconds") || feature<Battles>().matchOf(user))
        return ChallengeRefusal::SearchCancelled;
    if (uptime() - ticket.joinedAt >= limit("expirySeconds"))
        return ChallengeRefusal::NoOpponent;
    // The run is checked again on each update, since the challenge may have closed or been paused
    // since joining. No request awaits an answer here, so the refusal is caught and becomes the
    // reason sent to the client.
    try {
        feature<Challenges>().requirePlayableRun(user, ticket.occurrence);
        return {};
    } catch (const Refusal& refusal) {
        return WireWord<ChallengeRefusal>::read(refusal.what());
    }
}

void ChallengeQueue::drop(UserId user, const WireWord<ChallengeRefusal>& reason) {
    // The message needs the ticket's token, so it is sent before the ticket is erased.
    send(user, CMD_CHALLENGE_QUEUE_JOIN,
         featureEnvelopeFields({.token = _tickets.at(user).token, .reason = std::string(reason.word())}));
    _tickets.erase(user);
}

void ChallengeQueue::startBattle(const std::vector<UserId>& people) {
    Battles& battles = feature<Battles>();
    std::vector<std::vector<Seat>> teams;
    for (const UserId user : people)
        teams.push_back({battles.seat(user)});
    BattlePlan plan = battles.plan(VAL_GAME_MODE_1V1, std::move(teams));
    // The battle is planned as an ordinary duel, and only then marked as a challenge and freed of
    // its stakes, so these lines must follow the planning.
    plan.mode = brannoc::GameMode::Challenge;
    plan.kind = VAL_GAME_MODE_CHALLENGE;
    plan.stakes = {};
    for (const UserId user : people) {
        Ticket& ticket = _tickets.at(user);
        ticket.matched = true;
        // The run's id travels with the battle. Challenges looks for this key to credit the result
        // and to tell that the user is still fighting.
        plan.context.put(Challenges::runKey(user), ticket.run);
        send(user, CMD_CHALLENGE_QUEUE_JOIN,
             featureEnvelopeFields({.success = true,
                                    .data = challengeTicketDocument({.id = ticket.id, .matched = true}),
                                    .token = ticket.token}));
    }
    battles.start(std::move(plan));
}

Millis ChallengeQueue::limit(std::string_view name) const {
    // The data states seconds: 30 becomes 30000 milliseconds.
    return data("challenge")["queue"][name].asInt64() * SECOND_MS;
}

}  // namespace brannoc::localserver
