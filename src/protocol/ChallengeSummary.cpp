/*
 * Converts a challenge's summary and fuller state to and from documents, and works out the times
 * and chests that follow from them. A state's document is the summary's with the runs added, and
 * its reader goes through the summary's reader first, so both pass the same checks. A push is read
 * as a summary too, together with flags for the fields it brought, and amending a state copies the
 * flagged ones. Readers return nothing when a required part fails, so a caller gets either a
 * complete record or none.
 */
#include "protocol/ChallengeSummary.h"

#include "platform/core/Calendar.h"
#include "platform/core/Value.h"
#include "protocol/Reading.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

// The longest chest road accepted in an enabled state: 50 chests pass, 51 make the whole state
// unreadable.
constexpr std::size_t MAX_ROAD_LENGTH = 50;

// One number that is NaN or infinite fails the whole group. The readers ask this before they
// convert the values to integers.
bool areFinite(const Value& data, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return std::isfinite(data[key].asNumber()); });
}

// The road is written in the order of the wins, because chestForWin finds a chest by its position
// alone.
Value rulesDocument(const ChallengeRules& rules) {
    Value road = Value::array();
    for (const int chest : rules.chestRoad)
        road.push(chest);
    return Value::object({{CHALLENGE_RULE_MINIMUM_LEVEL, rules.minimumLevel},
                          {CHALLENGE_RULE_RETRY_GEMS, rules.retryGems},
                          {CHALLENGE_RULE_ENTRY_CUTOFF_MINUTES, rules.entryCutoffMinutes},
                          {CHALLENGE_RULE_CHEST_ROAD, std::move(road)}});
}

// The enabled flag is always written, since readHotHour takes a window without it as none.
Value hotHourDocument(const HotHour& hot) {
    return Value::object(
        {{CHALLENGE_ENABLED, true}, {CHALLENGE_STARTS_AT, hot.startsAt}, {CHALLENGE_ENDS_AT, hot.endsAt}});
}

// Whether the window is in order and lies within the challenge is not checked here but in
// ChallengeSummary::hotHour.
std::optional<HotHour> readHotHour(const Value& hot) {
    if (!hot[CHALLENGE_ENABLED].isTrue() || !areFinite(hot, {CHALLENGE_STARTS_AT, CHALLENGE_ENDS_AT}))
        return {};
    return HotHour{hot[CHALLENGE_STARTS_AT].asInt64(), hot[CHALLENGE_ENDS_AT].asInt64()};
}

// The banner is nested in the presentation, where readChallengeSummary looks for it. Without a
// banner its key is left out.
Value presentationWithBanner(const ChallengeSummary& summary) {
    Value document = presentationDocument(summary.presentation);
    if (summary.banner)
        document.set(CHALLENGE_BANNER, bannerManifestDocument(*summary.banner));
    return document;
}

}  // namespace

// Wins count from 1, and those past the road's end repeat its last chest. With a road of {3, 5,
// 9}, win 2 gives index 1, chest 5, and win 7 is cut to 3, index 2, chest 9. An empty road or a
// win below 1 gives 0.
int ChallengeRules::chestForWin(int win) const {
    if (chestRoad.empty() || win < 1)
        return 0;
    return chestRoad[std::min<std::size_t>(win, chestRoad.size()) - 1];
}

ChallengeRules readChallengeRules(const Value& rules) {
    return {rules[CHALLENGE_RULE_MINIMUM_LEVEL].asInt(), rules[CHALLENGE_RULE_RETRY_GEMS].asInt(),
            rules[CHALLENGE_RULE_ENTRY_CUTOFF_MINUTES].asInt(), rules[CHALLENGE_RULE_CHEST_ROAD].asInts()};
}

std::int64_t ChallengeSummary::entryClosesAt() const {
    // The minutes are widened before they are multiplied, so that the product is computed in 64
    // bits.
    return endsAt - static_cast<std::int64_t>(rules.entryCutoffMinutes) * MINUTE_MS;
}

// Gives the announced window also before it begins, so a caller must compare its start to know
// whether it is running. For a challenge from 1000 to 5000 and a window from 2000 to 3000, a time
// of 1500 or 2999 returns it and 3000 does not. A window that reaches outside the challenge, or a
// challenge that is disabled or has matchmaking off, gives nothing.
std::optional<HotHour> ChallengeSummary::hotHour(std::int64_t now) const {
    const std::optional<HotHour>& hot = announcedHotHour;
    const bool fits = hot && hot->startsAt >= startsAt && hot->startsAt < hot->endsAt && hot->endsAt <= endsAt;
    return enabled && matchmakingEnabled && fits && now < hot->endsAt ? hot : std::nullopt;
}

// The earliest moment strictly after now, or 0 when there is none or the challenge is disabled.
// With moments 1000, 5000, 6000 and 0, a hot hour from 2000 to 3000 and now at 1500, 5000 is taken
// first and then replaced by 2000.
std::int64_t ChallengeSummary::nextBoundary(std::int64_t now) const {
    const HotHour hot = hotHour(now).value_or(HotHour{});
    std::int64_t next = 0;
    for (const std::int64_t moment : {startsAt, endsAt, resultsEndsAt, nextStartsAt, hot.startsAt, hot.endsAt}) {
        // A next of 0 means that nothing is chosen yet, so the first later moment is taken
        // whatever its size.
        if (enabled && moment > now && (next == 0 || moment < next))
            next = moment;
    }
    return next;
}

Value challengeSummaryDocument(const ChallengeSummary& summary) {
    Value document = Value::object({{CHALLENGE_ENABLED, summary.enabled}, {CHALLENGE_SERVER_TIME, summary.serverTime}});
    // A disabled challenge is told by its flag and the server's time alone, which is all that
    // readChallengeSummary requires of it.
    if (!summary.enabled)
        return document;
    // The window is written as announced, without hotHour's checks, which are left to whoever asks
    // for it after reading.
    if (summary.announcedHotHour)
        document.set(CHALLENGE_HOT_HOUR, hotHourDocument(*summary.announcedHotHour));
    return document.merge(Value::object(
        {{CHALLENGE_OCCURRENCE_ID, summary.occurrenceId},
         {CHALLENGE_STARTS_AT, summary.startsAt},
         {CHALLENGE_ENDS_AT, summary.endsAt},
         {CHALLENGE_RESULTS_ENDS_AT, summary.resultsEndsAt},
         {CHALLENGE_NEXT_STARTS_AT, summary.nextStartsAt},
         {CHALLENGE_FINALIZED, summary.finalized},
         {CHALLENGE_RULES, rulesDocument(summary.rules)},
         {CHALLENGE_AVAILABILITY, Value::object({{CHALLENGE_ENTRY_ENABLED, summary.entryEnabled},
                                                 {CHALLENGE_MATCHMAKING_ENABLED, summary.matchmakingEnabled}})},
         {CHALLENGE_PRESENTATION, presentationWithBanner(summary)},
         {CHALLENGE_PARTICIPATION, challengeParticipationDocument(summary.participation)}}));
}

std::optional<ChallengeSummary> readChallengeSummary(const Value& data) {
    const bool enabled = data[CHALLENGE_ENABLED].asBool();
    const Value& rules = data[CHALLENGE_RULES];
    const Value& availability = data[CHALLENGE_AVAILABILITY];
    if (!data.has(CHALLENGE_ENABLED) || !areFinite(data, {CHALLENGE_SERVER_TIME}))
        return {};
    // The next start is not among the required moments, so an enabled summary is not refused for
    // lacking a usable one.
    if (enabled && !(rules.asBool() && availability.asBool() &&
                     areFinite(data, {CHALLENGE_OCCURRENCE_ID, CHALLENGE_STARTS_AT, CHALLENGE_ENDS_AT,
                                      CHALLENGE_RESULTS_ENDS_AT})))
        return {};
    return ChallengeSummary{
        .enabled = enabled,
        .serverTime = data[CHALLENGE_SERVER_TIME].asInt64(),
        .occurrenceId = readChallengeId(data[CHALLENGE_OCCURRENCE_ID]),
        .startsAt = data[CHALLENGE_STARTS_AT].asInt64(),
        .endsAt = data[CHALLENGE_ENDS_AT].asInt64(),
        .resultsEndsAt = data[CHALLENGE_RESULTS_ENDS_AT].asInt64(),
        .nextStartsAt = data[CHALLENGE_NEXT_STARTS_AT].asInt64(),
        .finalized = data[CHALLENGE_FINALIZED].asBool(),
        .rules = readChallengeRules(rules),
        .entryEnabled = availability[CHALLENGE_ENTRY_ENABLED].asBool(),
        .matchmakingEnabled = availability[CHALLENGE_MATCHMAKING_ENABLED].asBool(),
        .presentation = enabled ? readPresentation(data[CHALLENGE_PRESENTATION]) : Presentation(),
        .banner = enabled ? readBannerManifest(data[CHALLENGE_PRESENTATION][CHALLENGE_BANNER]) : std::nullopt,
        .announcedHotHour = readHotHour(data[CHALLENGE_HOT_HOUR]),
        .participation = readChallengeParticipation(data[CHALLENGE_PARTICIPATION])};
}

// The flags record which keys were present, because a field left out still gets a value in the
// summary and could not be told from one that was sent. An enabled push must bring its rules and
// availability like any summary, while a disabled one may leave them out.
std::optional<ChallengePush> readChallengePush(const Value& data) {
    std::optional<ChallengeSummary> summary = readChallengeSummary(data);
    if (!summary)
        return {};
    return ChallengePush{.summary = std::move(*summary),
                         .saysEnabled = data.has(CHALLENGE_ENABLED),
                         .saysStartsAt = data.has(CHALLENGE_STARTS_AT),
                         .saysEndsAt = data.has(CHALLENGE_ENDS_AT),
                         .saysResultsEndsAt = data.has(CHALLENGE_RESULTS_ENDS_AT),
                         .saysNextStartsAt = data.has(CHALLENGE_NEXT_STARTS_AT),
                         .saysFinalized = data.has(CHALLENGE_FINALIZED),
                         .saysRules = data.has(CHALLENGE_RULES),
                         .saysAvailability = data.has(CHALLENGE_AVAILABILITY),
                         .saysPresentation = data.has(CHALLENGE_PRESENTATION)};
}

// The occurrence's id, the server's time, the announced hot hour, the participation, the runs and
// the unresolved match stay as they were, even if the push brought some of them.
void ChallengeState::amend(const ChallengePush& push) {
    const ChallengeSummary& said = push.summary;
    if (push.saysEnabled)
        enabled = said.enabled;
    if (push.saysStartsAt)
        startsAt = said.startsAt;
    if (push.saysEndsAt)
        endsAt = said.endsAt;
    if (push.saysResultsEndsAt)
        resultsEndsAt = said.resultsEndsAt;
    if (push.saysNextStartsAt)
        nextStartsAt = said.nextStartsAt;
    if (push.saysFinalized)
        finalized = said.finalized;
    // A push without a chest road keeps the known one, which the screen draws.
    if (push.saysRules)
        rules = {said.rules.minimumLevel, said.rules.retryGems, said.rules.entryCutoffMinutes,
                 said.rules.chestRoad.empty() ? rules.chestRoad : said.rules.chestRoad};
    if (push.saysAvailability) {
        entryEnabled = said.entryEnabled;
        matchmakingEnabled = said.matchmakingEnabled;
    }
    // The banner goes with the presentation it was nested in: a push with a presentation but no
    // readable banner removes the known one.
    if (push.saysPresentation) {
        presentation = said.presentation;
        banner = said.banner;
    }
}

Value challengeStateDocument(const ChallengeState& state) {
    Value runs = Value::array();
    for (const ChallengeRun& run : state.runs)
        runs.push(challengeRunDocument(run));
    return challengeSummaryDocument(state)
        .set(CHALLENGE_STATE_RUNS, std::move(runs))
        .set(CHALLENGE_STATE_MATCH_UNRESOLVED, state.matchUnresolved);
}

std::optional<ChallengeState> readChallengeState(const Value& data) {
    const std::optional<ChallengeSummary> summary = readChallengeSummary(data);
    if (!summary)
        return {};
    const std::size_t roadLength = summary->rules.chestRoad.size();
    // The road is checked here and not in readChallengeSummary, so that a push may come without
    // one and leave amend to keep the known road. A disabled state needs neither road nor runs.
    if (summary->enabled && (roadLength < 1 || roadLength > MAX_ROAD_LENGTH || !data[CHALLENGE_STATE_RUNS].isArray()))
        return {};
    return ChallengeState{*summary, readAll(data[CHALLENGE_STATE_RUNS], readChallengeRun),
                          data[CHALLENGE_STATE_MATCH_UNRESOLVED].asBool()};
}

}  // namespace brannoc
