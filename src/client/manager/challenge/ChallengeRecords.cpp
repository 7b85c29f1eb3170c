/*
 * Turns the server's JSON into the challenge's records and derives times and rank movement from
 * them. Summaries, states and boards are checked before they are built and come back empty when
 * something essential is missing or out of bounds, while their smaller parts are read field by
 * field. A state is a summary with runs added, so it passes the summary's checks first, and a
 * later push can then be merged into it. Ids go through one reader, which keeps "none" apart from
 * "invalid".
 */
#include "client/manager/challenge/ChallengeRecords.h"

#include "client/server/model/FeatureAnswer.h"
#include "platform/core/Calendar.h"
#include "protocol/Challenge.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace brannoc {
namespace {

// A longer road makes the whole state unusable; it is not cut short.
constexpr std::size_t MAX_ROAD_LENGTH = 50;

bool areFinite(const Value& data, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return std::isfinite(data[key].asNumber()); });
}

/// Ids are whole numbers that a JSON number holds exactly. Any other is -1, which no request carries, so that 2.5 never
/// names record 2.
std::int64_t readId(const Value& value) {
    const double number = value.asNumber();
    // Absent and null come first because they mean no record, as with active_run_id when no run is
    // active. After that 7 stays 7, while -3, 2.5 and NaN, which fails every comparison, become
    // -1.
    if (value.isAbsent() || value.isNull())
        return 0;
    return number >= 0 && number <= static_cast<double>(MAX_FEATURE_ID) && std::floor(number) == number
               ? value.asInt64()
               : -1;
}

// Filled by position, so the order here must follow the members of ChallengeStanding. The movement
// is not read, even from a stored board that carries it; measureAgainst sets it.
ChallengeStanding readStanding(const Value& data) {
    return {data["user_id"].asInt(), data["rank_no"].asInt(), data["username"].asText(), data["wins"].asInt(),
            data["losses"].asInt()};
}

}  // namespace

ChallengeParticipation ChallengeParticipation::read(const Value& data) {
    return {readId(data["active_run_id"]), data["attempts"].asInt()};
}

ChallengeRun ChallengeRun::read(const Value& data) {
    return {readId(data["id"]),     readId(data["occurrence_id"]), data["wins"].asInt(),
            data["losses"].asInt(), data["status"].asText(),       data["attempt_number"].asInt()};
}

std::optional<ChallengeSummary> ChallengeSummary::read(const Value& data) {
    const bool enabled = data["enabled"].asBool();
    const Value& rules = data["rules"];
    const Value& availability = data["availability"];
    const Value& hot = data["hotHour"];
    // Without this test, a document lacking the key could pass for an event that is switched off.
    if (!data.has("enabled") || !areFinite(data, {"serverTime"}))
        return {};
    // An event that is off needs no more than its flag and the server's time. One that is on is of
    // no use without its rules, its switches and its own times; nextStartsAt may be missing, as
    // there need not be a next event.
    if (enabled && !(rules.asBool() && availability.asBool() &&
                     areFinite(data, {"occurrenceId", "startsAt", "endsAt", "resultsEndsAt"})))
        return {};
    return ChallengeSummary{
        .enabled = enabled,
        .serverTime = data["serverTime"].asInt64(),
        .occurrenceId = readId(data["occurrenceId"]),
        .startsAt = data["startsAt"].asInt64(),
        .endsAt = data["endsAt"].asInt64(),
        .resultsEndsAt = data["resultsEndsAt"].asInt64(),
        .nextStartsAt = data["nextStartsAt"].asInt64(),
        .finalized = data["finalized"].asBool(),
        .rules = {rules["minimumLevel"].asInt(), rules["retryGems"].asInt(), rules["entryCutoffMinutes"].asInt(),
                  rules["chestRoad"].asInts()},
        .entryEnabled = availability["entry_enabled"].asBool(),
        .matchmakingEnabled = availability["matchmaking_enabled"].asBool(),
        .presentation = enabled ? data["presentation"] : Value(),
        .announcedHotHour = hot["enabled"].isTrue() && areFinite(hot, {"startsAt", "endsAt"})
                                ? std::optional(HotHour{hot["startsAt"].asInt64(), hot["endsAt"].asInt64()})
                                : std::nullopt,
        .participation = ChallengeParticipation::read(data["participation"])};
}

// Widened before multiplying so that a long cutoff cannot overflow an int. A cutoff of 30 minutes
// closes entries 1,800,000 ms before the end.
std::int64_t ChallengeSummary::entryClosesAt() const {
    return endsAt - static_cast<std::int64_t>(rules.entryCutoffMinutes) * MINUTE_MS;
}

// Also returns an hour that has not begun, so callers must compare startsAt themselves. In an
// event from 100 to 200, an hour from 150 to 160 is returned at 120 and gone at 160, and one from
// 190 to 210 never counts because it outlasts the event.
std::optional<HotHour> ChallengeSummary::hotHour(std::int64_t now) const {
    const std::optional<HotHour>& hot = announcedHotHour;
    const bool fits = hot && hot->startsAt >= startsAt && hot->startsAt < hot->endsAt && hot->endsAt <= endsAt;
    return enabled && matchmakingEnabled && fits && now < hot->endsAt ? hot : std::nullopt;
}

// The earliest moment strictly after now, or 0 if none is left or the event is off. With a start
// at 100, an end at 200 and results until 300, 150 gives 200, and 200 itself gives 300. Moments
// that are not set are 0 and so never lie ahead.
std::int64_t ChallengeSummary::nextBoundary(std::int64_t now) const {
    const HotHour hot = hotHour(now).value_or(HotHour{});
    std::int64_t next = 0;
    for (const std::int64_t moment : {startsAt, endsAt, resultsEndsAt, nextStartsAt, hot.startsAt, hot.endsAt}) {
        if (enabled && moment > now && (next == 0 || moment < next))
            next = moment;
    }
    return next;
}

std::optional<ChallengeState> ChallengeState::read(const Value& data) {
    const std::optional<ChallengeSummary> summary = ChallengeSummary::read(data);
    if (!summary)
        return {};
    const std::size_t roadLength = summary->rules.chestRoad.size();
    // The road must have 1 to 50 steps and the runs must be a list, though only when the event is
    // on.
    if (summary->enabled && (roadLength < 1 || roadLength > MAX_ROAD_LENGTH || !data["runs"].isArray()))
        return {};
    ChallengeState state{*summary, {}, data["matchUnresolved"].asBool()};
    for (const Value& run : data["runs"].items())
        state.runs.push_back(ChallengeRun::read(run));
    return state;
}

// The push has defaults where the document had no key, so the raw data decides which fields are
// taken over; copying them all would wipe known times and rules. The occurrence's id is not
// copied, so this suits only a push about the same occurrence.
void ChallengeState::amend(const ChallengeSummary& push, const Value& data) {
    const auto says = [&data](std::string_view key) { return data.has(key); };
    if (says("enabled"))
        enabled = push.enabled;
    if (says("startsAt"))
        startsAt = push.startsAt;
    if (says("endsAt"))
        endsAt = push.endsAt;
    if (says("resultsEndsAt"))
        resultsEndsAt = push.resultsEndsAt;
    if (says("nextStartsAt"))
        nextStartsAt = push.nextStartsAt;
    if (says("finalized"))
        finalized = push.finalized;
    // A push without a chest road keeps the known one, which the screen draws.
    if (says("rules"))
        rules = {push.rules.minimumLevel, push.rules.retryGems, push.rules.entryCutoffMinutes,
                 push.rules.chestRoad.empty() ? rules.chestRoad : push.rules.chestRoad};
    if (says("availability")) {
        entryEnabled = push.entryEnabled;
        matchmakingEnabled = push.matchmakingEnabled;
    }
    if (says("presentation"))
        presentation = push.presentation;
}

ChallengeReward ChallengeReward::read(const Value& data) {
    return {readId(data["id"]), data["win_number"].asInt(), data["chest_id"].asInt(), data["claimed"].asBool()};
}

std::optional<ChallengeLeaderboard> ChallengeLeaderboard::read(const Value& data) {
    // An empty board is valid, but one over the size limit is turned down whole.
    if (!data["entries"].isArray() || data["entries"].size() > CHALLENGE_BOARD_SIZE)
        return {};
    ChallengeLeaderboard board{readId(data["occurrenceId"]), data["finalized"].asBool(), data["endsAt"].asInt64()};
    for (const Value& entry : data["entries"].items())
        board.entries.push_back(readStanding(entry));
    if (data["ownEntry"].isObject())
        board.ownEntry = readStanding(data["ownEntry"]);
    return board;
}

// Movement is the earlier rank less the present one: from 8 to 5 gives 3, from 5 to 8 gives -3. A
// player the earlier board did not have gets 0.
void ChallengeLeaderboard::measureAgainst(const ChallengeLeaderboard& earlier) {
    std::map<int, int> ranks;
    for (const ChallengeStanding& entry : earlier.entries)
        ranks[entry.userId] = entry.rank;
    // The player's own rank may lie outside the listed entries; adding it gives a movement to
    // someone who has just climbed onto the list.
    if (earlier.ownEntry)
        ranks[earlier.ownEntry->userId] = earlier.ownEntry->rank;
    const auto measure = [&](ChallengeStanding& entry) {
        // The test must come first, since indexing the map would insert a rank of 0 for a
        // newcomer, and rank 5 would show as -5.
        entry.rankDelta = ranks.contains(entry.userId) ? ranks[entry.userId] - entry.rank : 0;
    };
    std::ranges::for_each(entries, measure);
    if (ownEntry)
        measure(*ownEntry);
}

// One figure that is not a finite number fails the whole set.
bool areChallengeBalances(const Value& balances) {
    return areFinite(balances, {"gem", "coin", "xp"});
}

}  // namespace brannoc
