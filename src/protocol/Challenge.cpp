/*
 * Writes and reads the challenge's requests, answers and leaderboard. IDs are checked on both
 * ways: a request with an ID out of range throws before it can be sent, while an ID read through
 * readChallengeId turns into -1 if it is malformed. Receipts that lack an essential part read as
 * nothing, so a caller never gets a half-filled balance or entry; lesser fields fall back to a
 * default. The leaderboard also works out how ranks moved since an earlier board, a figure that
 * does not travel.
 */
#include "protocol/Challenge.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/FeatureIds.h"
#include "protocol/Reading.h"
#include "protocol/Rewards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace brannoc {
namespace {

using enum ChallengeAction;

// Both ends of the range pass: 0 and MAX_FEATURE_ID are returned as they are, while -1 or one
// above the maximum throws. Thus the -1 that readChallengeId gives for a malformed ID cannot be
// sent back in a request.
std::int64_t checkedId(std::int64_t id) {
    if (id < 0 || id > MAX_FEATURE_ID)
        throw std::invalid_argument("Invalid challenge ID");
    return id;
}

Value rewardDocument(const ChallengeReward& reward) {
    return Value::object({{CHALLENGE_REWARD_ID, reward.id},
                          {CHALLENGE_REWARD_WIN_NUMBER, reward.winNumber},
                          {CHALLENGE_REWARD_CHEST_ID, reward.chestId},
                          {CHALLENGE_REWARD_CLAIMED, reward.claimed}});
}

ChallengeReward readReward(const Value& data) {
    // The win number and the chest's ID are both integers and are placed by position, so their
    // order must stay that of the struct.
    return {readChallengeId(data[CHALLENGE_REWARD_ID]), data[CHALLENGE_REWARD_WIN_NUMBER].asInt(),
            data[CHALLENGE_REWARD_CHEST_ID].asInt(), data[CHALLENGE_REWARD_CLAIMED].asBool()};
}

// The change of rank is left out, since the receiver works it out by measureAgainst from two
// boards that it holds.
Value standingDocument(const ChallengeStanding& standing) {
    return Value::object({{CHALLENGE_STANDING_USER_ID, standing.userId},
                          {CHALLENGE_STANDING_RANK, standing.rank},
                          {CHALLENGE_STANDING_USERNAME, standing.username},
                          {CHALLENGE_STANDING_WINS, standing.wins},
                          {CHALLENGE_STANDING_LOSSES, standing.losses}});
}

ChallengeStanding readStanding(const Value& data) {
    return {data[CHALLENGE_STANDING_USER_ID].asInt(), data[CHALLENGE_STANDING_RANK].asInt(),
            data[CHALLENGE_STANDING_USERNAME].asText(), data[CHALLENGE_STANDING_WINS].asInt(),
            data[CHALLENGE_STANDING_LOSSES].asInt()};
}

}  // namespace

std::int64_t readChallengeId(const Value& value) {
    const double number = value.asNumber();
    // An ID that is missing or null means none and gives 0, which keeps it apart from a malformed
    // one.
    if (value.isAbsent() || value.isNull())
        return 0;
    // Tested as a floating-point number before it is converted, so that a fraction is refused and
    // not cut down to another ID: 12 gives 12, while 7.5 and -3 give -1. A NaN fails the first
    // comparison and also ends as -1. Callers can therefore take any result above 0 as a usable
    // ID.
    return number >= 0 && number <= static_cast<double>(MAX_FEATURE_ID) && std::floor(number) == number
               ? value.asInt64()
               : -1;
}

// The token goes with each action and the switch adds what the action needs; fields of the request
// that the action does not use are ignored, even if they are out of range. For Claim, for
// instance, only the reward's ID is checked and added. A failed check throws out of the function,
// so no partly filled request is returned.
TypedObject challengeRequestFields(ChallengeAction action, const ChallengeRequest& request) {
    TypedObject fields{{KEY_CHALLENGE_TOKEN, request.token}};
    switch (action) {
        case Enter:
            fields.put(KEY_CHALLENGE_REQUEST_ID, request.requestId)
                .put(KEY_CHALLENGE_OCCURRENCE_ID, checkedId(request.occurrenceId));
            break;
        case Rewards: fields.put(KEY_CHALLENGE_AFTER_ID, checkedId(request.afterId)); break;
        case Claim: fields.put(KEY_CHALLENGE_REWARD_ID, checkedId(request.rewardId)); break;
        case Leaderboard: fields.put(KEY_CHALLENGE_OCCURRENCE_ID, checkedId(request.occurrenceId)); break;
        case Queue:
            fields.put(KEY_CHALLENGE_RUN_ID, checkedId(request.runId))
                .put(KEY_CHALLENGE_OCCURRENCE_ID, checkedId(request.occurrenceId))
                .put(KEY_CHALLENGE_TICKET_ID, request.ticketId);
            break;
        case Cancel:
        case Heartbeat: fields.put(KEY_CHALLENGE_TICKET_ID, request.ticketId); break;
        // Cannot be asked for, so trying to build a request for it is an error of the caller.
        case Changed: throw std::invalid_argument("Invalid challenge action");
        // The remaining actions need nothing beyond the token. An action added to the enum also
        // lands here without a sign until it gets a case of its own.
        default: break;
    }
    // Applies to any action that reaches this point: an offset goes out whenever the caller has
    // set one.
    return fields.putIf(KEY_CHALLENGE_OFFSET, request.offset);
}

// Does not know the action and so asks for every field. Those that an action does not send hold
// the getters' fallback, and the user has to pick the fields by the action. The offset alone keeps
// the difference between absent and 0.
ChallengeRequest readChallengeRequest(const TypedObject& params) {
    return {.token = params.getString(KEY_CHALLENGE_TOKEN),
            .requestId = params.getString(KEY_CHALLENGE_REQUEST_ID),
            .occurrenceId = params.getLong(KEY_CHALLENGE_OCCURRENCE_ID),
            .afterId = params.getLong(KEY_CHALLENGE_AFTER_ID),
            .rewardId = params.getLong(KEY_CHALLENGE_REWARD_ID),
            .runId = params.getLong(KEY_CHALLENGE_RUN_ID),
            .ticketId = params.getString(KEY_CHALLENGE_TICKET_ID),
            .offset = params.optInt(KEY_CHALLENGE_OFFSET)};
}

Value challengeParticipationDocument(const ChallengeParticipation& participation) {
    // No active run is 0 in the record but null on the wire. Both branches have to be a Value for
    // the conditional to have one type. The reader turns null back into 0, so the pair agrees.
    return Value::object(
        {{CHALLENGE_ACTIVE_RUN_ID, participation.activeRunId != 0 ? Value(participation.activeRunId) : Value(nullptr)},
         {CHALLENGE_ATTEMPTS, participation.attempts}});
}

ChallengeParticipation readChallengeParticipation(const Value& data) {
    return {readChallengeId(data[CHALLENGE_ACTIVE_RUN_ID]), data[CHALLENGE_ATTEMPTS].asInt()};
}

Value challengeRunDocument(const ChallengeRun& run) {
    return Value::object({{CHALLENGE_RUN_ID, run.id},
                          {CHALLENGE_RUN_OCCURRENCE_ID, run.occurrenceId},
                          {CHALLENGE_RUN_WINS, run.wins},
                          {CHALLENGE_RUN_LOSSES, run.losses},
                          {CHALLENGE_RUN_STATUS, wireName(run.status)},
                          {CHALLENGE_RUN_ATTEMPT_NUMBER, run.attemptNumber}});
}

ChallengeRun readChallengeRun(const Value& data) {
    // A status that is not a text or not in the table reads as Expired, so a run that this build
    // cannot interpret is not taken for one that is still open.
    return {
        readChallengeId(data[CHALLENGE_RUN_ID]),
        readChallengeId(data[CHALLENGE_RUN_OCCURRENCE_ID]),
        data[CHALLENGE_RUN_WINS].asInt(),
        data[CHALLENGE_RUN_LOSSES].asInt(),
        fromWireName<ChallengeRunStatus>(data[CHALLENGE_RUN_STATUS].textOr("")).value_or(ChallengeRunStatus::Expired),
        data[CHALLENGE_RUN_ATTEMPT_NUMBER].asInt()};
}

Value challengeRewardsDocument(const std::vector<ChallengeReward>& page) {
    Value written = Value::array();
    for (const ChallengeReward& reward : page)
        written.push(rewardDocument(reward));
    return written;
}

std::optional<std::vector<ChallengeReward>> readChallengeRewards(const Value& page) {
    // Something other than an array gives nullopt, while an empty array gives an empty list: the
    // caller can tell a malformed page from one without rewards.
    if (!page.isArray())
        return {};
    return readAll(page, readReward);
}

Value challengeBalancesDocument(const ChallengeBalances& balances) {
    return Value::object({{REWARD_GEM, balances.gem}, {REWARD_COIN, balances.coin}, {REWARD_XP, balances.xp}});
}

std::optional<ChallengeBalances> readChallengeBalances(const Value& balances) {
    // One figure that is NaN or infinite rejects all three, before the conversion to integers: a
    // coin balance of NaN beside a gem balance of 5 gives nothing, not a record with a made-up
    // coin balance.
    const auto finite = [&balances](std::string_view key) { return std::isfinite(balances[key].asNumber()); };
    if (!finite(REWARD_GEM) || !finite(REWARD_COIN) || !finite(REWARD_XP))
        return {};
    return ChallengeBalances{balances[REWARD_GEM].asInt(), balances[REWARD_COIN].asInt(), balances[REWARD_XP].asInt()};
}

Value challengeClaimDocument(const ChallengeClaimReceipt& claim) {
    return Value::object({{CHALLENGE_CLAIM_REWARD_ID, claim.rewardId},
                          {CHALLENGE_CLAIM_CHEST_ID, claim.chestId},
                          {CHALLENGE_CLAIM_REWARD, rewardAmountsDocument(claim.reward)},
                          {CHALLENGE_BALANCES, challengeBalancesDocument(claim.balances)}});
}

std::optional<ChallengeClaimReceipt> readChallengeClaim(const Value& data) {
    const std::optional<ChallengeBalances> balances = readChallengeBalances(data[CHALLENGE_BALANCES]);
    // A receipt needs the reward, a chest ID above 0 and complete balances. The reward's ID is not
    // part of the test, so a receipt can pass without a usable one.
    if (!data[CHALLENGE_CLAIM_REWARD].hasValue() || data[CHALLENGE_CLAIM_CHEST_ID].asInt() <= 0 || !balances)
        return {};
    return ChallengeClaimReceipt{.rewardId = data[CHALLENGE_CLAIM_REWARD_ID].asInt64(),
                                 .chestId = data[CHALLENGE_CLAIM_CHEST_ID].asInt(),
                                 .reward = readRewardAmounts(data[CHALLENGE_CLAIM_REWARD]),
                                 .balances = *balances};
}

Value challengeTicketDocument(const ChallengeTicket& ticket) {
    Value written = Value::object({{CHALLENGE_TICKET_ID, ticket.id}});
    // Three cases are kept apart: matched, not matched, and not told. Testing the optional and
    // then writing its content lets an explicit false go out.
    if (ticket.matched)
        written.set(CHALLENGE_MATCHED, *ticket.matched);
    // 0 means that the ticket has no expiry, so it is left out instead of being sent as a moment
    // in time.
    if (ticket.queueExpiresAt != 0)
        written.set(CHALLENGE_QUEUE_EXPIRES_AT, ticket.queueExpiresAt);
    return written;
}

ChallengeTicket readChallengeTicket(const Value& data) {
    // Presence decides, so that a ticket without the key does not read as one that is not matched.
    return {data[CHALLENGE_TICKET_ID].asText(),
            data.has(CHALLENGE_MATCHED) ? std::optional(data[CHALLENGE_MATCHED].asBool()) : std::nullopt,
            data[CHALLENGE_QUEUE_EXPIRES_AT].asInt64()};
}

Value challengeEntryDocument(const ChallengeEntryReceipt& entry) {
    return Value::object({{CHALLENGE_RUN, challengeRunDocument(entry.run)},
                          {CHALLENGE_PARTICIPATION, challengeParticipationDocument(entry.participation)},
                          {CHALLENGE_BALANCES, challengeBalancesDocument(entry.balances)},
                          {CHALLENGE_SERVER_TIME, entry.serverTime}});
}

std::optional<ChallengeEntryReceipt> readChallengeEntry(const Value& data) {
    const ChallengeRun run = readChallengeRun(data[CHALLENGE_RUN]);
    const std::optional<ChallengeBalances> balances = readChallengeBalances(data[CHALLENGE_BALANCES]);
    // An ID of 0, from a missing run, and -1, from a malformed one, both fail here. The
    // participation only has to be present; its own fields fall back one by one.
    if (run.id <= 0 || !data.has(CHALLENGE_PARTICIPATION) || !balances)
        return {};
    // By position, as the struct declares them: the server's time comes before the balances, the
    // other way round than in the document.
    return ChallengeEntryReceipt{run, readChallengeParticipation(data[CHALLENGE_PARTICIPATION]),
                                 data[CHALLENGE_SERVER_TIME].asInt64(), *balances};
}

// Sets each entry's change of rank as the old rank minus the new one, so a climb is positive: from
// 8 to 5 gives 3, from 5 to 8 gives -3. A player whom the earlier board does not list gets 0.
// Players are matched by ID, so the order of the entries does not matter. The boards' occurrences
// are not compared, so the caller has to pass two boards of the same one.
void ChallengeLeaderboard::measureAgainst(const ChallengeLeaderboard& earlier) {
    std::map<int, int> ranks;
    for (const ChallengeStanding& entry : earlier.entries)
        ranks[entry.userId] = entry.rank;
    // The own entry may stand outside the listed ranks, so it is added apart. Coming after the
    // list, it wins if the player is in both.
    if (earlier.ownEntry)
        ranks[earlier.ownEntry->userId] = earlier.ownEntry->rank;
    const auto measure = [&](ChallengeStanding& entry) {
        // The test has to come before the lookup: the map's operator[] would insert rank 0 for an
        // unknown player, and a newcomer at rank 5 would show a change of -5.
        entry.rankDelta = ranks.contains(entry.userId) ? ranks[entry.userId] - entry.rank : 0;
    };
    std::ranges::for_each(entries, measure);
    // A copy of its own, measured apart from the list even when the same player stands there too.
    if (ownEntry)
        measure(*ownEntry);
}

Value challengeLeaderboardDocument(const ChallengeLeaderboard& board) {
    Value entries = Value::array();
    for (const ChallengeStanding& standing : board.entries)
        entries.push(standingDocument(standing));
    Value document = Value::object({{CHALLENGE_OCCURRENCE_ID, board.occurrenceId},
                                    {CHALLENGE_FINALIZED, board.finalized},
                                    {CHALLENGE_ENDS_AT, board.endsAt},
                                    {CHALLENGE_BOARD_ENTRIES, entries}});
    // A board without an own entry lacks the key, and the reader leaves the optional empty.
    if (board.ownEntry)
        document.set(CHALLENGE_BOARD_OWN_ENTRY, standingDocument(*board.ownEntry));
    return document;
}

std::optional<ChallengeLeaderboard> readChallengeLeaderboard(const Value& data) {
    // A board with too many entries is refused as a whole, not cut to size; one with exactly
    // CHALLENGE_BOARD_SIZE entries passes. The array test comes first, so the size is asked only
    // of an array.
    if (!data[CHALLENGE_BOARD_ENTRIES].isArray() || data[CHALLENGE_BOARD_ENTRIES].size() > CHALLENGE_BOARD_SIZE)
        return {};
    ChallengeLeaderboard board{readChallengeId(data[CHALLENGE_OCCURRENCE_ID]), data[CHALLENGE_FINALIZED].asBool(),
                               data[CHALLENGE_ENDS_AT].asInt64(), readAll(data[CHALLENGE_BOARD_ENTRIES], readStanding)};
    // The own entry is optional, so one that is missing, null or of another type leaves it unset
    // and does not reject the board.
    if (data[CHALLENGE_BOARD_OWN_ENTRY].isObject())
        board.ownEntry = readStanding(data[CHALLENGE_BOARD_OWN_ENTRY]);
    return board;
}

WireKeys challengeEntryIdentity() {
    // Static, so the array outlives the call and a result that merely refers to it stays valid.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_CHALLENGE_OCCURRENCE_ID};
    return KEYS;
}

}  // namespace brannoc
