#include "protocol/Challenge.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/FeatureIds.h"
#include "protocol/Reading.h"
#include "protocol/Rewards.h"

#include <cmath>
#include <stdexcept>

namespace brannoc {
namespace {

using enum ChallengeAction;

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
    return {readChallengeId(data[CHALLENGE_REWARD_ID]), data[CHALLENGE_REWARD_WIN_NUMBER].asInt(),
            data[CHALLENGE_REWARD_CHEST_ID].asInt(), data[CHALLENGE_REWARD_CLAIMED].asBool()};
}

}  // namespace

std::int64_t readChallengeId(const Value& value) {
    const double number = value.asNumber();
    if (value.isAbsent() || value.isNull())
        return 0;
    return number >= 0 && number <= static_cast<double>(MAX_FEATURE_ID) && std::floor(number) == number
               ? value.asInt64()
               : -1;
}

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
        case Changed: throw std::invalid_argument("Invalid challenge action");
        default: break;
    }
    return fields.putIf(KEY_CHALLENGE_OFFSET, request.offset);
}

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
    if (!page.isArray())
        return {};
    return readAll(page, readReward);
}

Value challengeBalancesDocument(const ChallengeBalances& balances) {
    return Value::object({{REWARD_GEM, balances.gem}, {REWARD_COIN, balances.coin}, {REWARD_XP, balances.xp}});
}

std::optional<ChallengeBalances> readChallengeBalances(const Value& balances) {
    const auto finite = [&balances](std::string_view key) { return std::isfinite(balances[key].asNumber()); };
    if (!finite(REWARD_GEM) || !finite(REWARD_COIN) || !finite(REWARD_XP))
        return {};
    return ChallengeBalances{balances[REWARD_GEM].asInt(), balances[REWARD_COIN].asInt(), balances[REWARD_XP].asInt()};
}

Value challengeTicketDocument(const ChallengeTicket& ticket) {
    Value written = Value::object({{CHALLENGE_TICKET_ID, ticket.id}});
    if (ticket.matched)
        written.set(CHALLENGE_MATCHED, *ticket.matched);
    if (ticket.queueExpiresAt != 0)
        written.set(CHALLENGE_QUEUE_EXPIRES_AT, ticket.queueExpiresAt);
    return written;
}

ChallengeTicket readChallengeTicket(const Value& data) {
    return {data[CHALLENGE_TICKET_ID].asText(),
            data.has(CHALLENGE_MATCHED) ? std::optional(data[CHALLENGE_MATCHED].asBool()) : std::nullopt,
            data[CHALLENGE_QUEUE_EXPIRES_AT].asInt64()};
}

}  // namespace brannoc
