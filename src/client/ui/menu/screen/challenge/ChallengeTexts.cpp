/*
 * Turns the challenge manager's state into the strings that the challenge views show, reading the
 * manager afresh on each call and storing nothing. Lines are assembled from text keys under one
 * prefix, with numbers put in afterwards; title, status and hotHour convert the digits as their
 * last step, once the line is complete. Helpers return an empty string where there is nothing to
 * say, and status removes those blanks before it joins its lines. A manager without a state is
 * handled by failure, which also words the manager's last refusal.
 */
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"

#include "client/lang/TextManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/ui/menu/Unlocks.h"
#include "client/util/StringUtil.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"

namespace brannoc::ChallengeTexts {
namespace {

using StringUtil::formatDigits;
using StringUtil::getLocalDigits;
using TextManager::getString;

constexpr std::string_view WIDE_SEPARATOR = "  \u00B7  ";

// Splits the time into whole days, hours and minutes and drops the seconds: one day, two hours,
// three minutes and four seconds give the parts 1, 2 and 3. A time already past counts as zero.
// The count goes in twice, as a number and as its two-digit text.
std::string countdown(std::int64_t milliseconds) {
    const std::int64_t left = std::max<std::int64_t>(0, milliseconds);
    const auto part = [](std::string_view key, std::int64_t count) {
        return StringUtil::formatCount(key, static_cast<double>(count), formatDigits(count, 2));
    };
    return concat(part("count_days", left / DAY_MS), " ", part("count_hours", left % DAY_MS / HOUR_MS), " ",
                  part("count_minutes", left % HOUR_MS / MINUTE_MS));
}

std::string runLine(const ChallengeRun* run) {
    if (!run)
        return text("no_run");
    if (run->status == ChallengeRunStatus::Active)
        return "";
    return text(concat("run_", wireName(run->status)));
}

// Gives the first obstacle that applies, so the order of the tests is the order of importance. The
// state must exist, since it is dereferenced at once; status returns early without one.
std::string obstacle(const ChallengeManager& challenge) {
    const ChallengeState& state = *challenge.state();
    if (!challenge.open())
        return text(challenge.now() < state.startsAt ? "upcoming" : "closed");
    if (!challenge.levelEligible())
        return unlocksAtLevelText(challenge.minimumLevel());
    if (state.matchUnresolved)
        return text("match_unresolved");
    if (!state.matchmakingEnabled)
        return text("matchmaking_paused");
    if (!state.entryEnabled)
        return text("entry_paused");
    // The entry deadline holds up only a player without a run; one who has a run gets no message
    // from it.
    return !challenge.run() && challenge.now() >= state.entryClosesAt() ? text("entry_closed") : "";
}

}  // namespace

std::string text(std::string_view key) {
    return getString(concat("challenge_", key));
}

std::string text(std::string_view key, double count) {
    return TextManager::getPlural(concat("challenge_", key), count);
}

// A refusal for the level names the level needed. Another reason serves as a text key as it
// stands, without the prefix, and a reason that has no text falls back to the general one. With no
// reason at all, the state and the pending request decide the wording.
std::string failure(const ChallengeManager& challenge) {
    const std::string& reason = challenge.reason();
    if (fromWireName<ChallengeRefusal>(reason) == ChallengeRefusal::LevelRequired)
        return unlocksAtLevelText(challenge.minimumLevel());
    if (!reason.empty())
        return getString(TextManager::hasString(reason) ? reason : wireName(ChallengeRefusal::Unavailable));
    if (challenge.state() && !challenge.enabled())
        return text("disabled");
    return text(challenge.busy(ChallengeAction::State) ? "loading" : "unavailable");
}

std::string title(const ChallengeManager& challenge) {
    std::string line = challenge.eventName();
    if (const ChallengeState* state = challenge.state(); state && state->enabled) {
        // The label and the moment it counts to are chosen together: the end of the results if
        // they are open, else the start if it lies ahead, else the end of the event.
        const auto [label, target] = challenge.resultsOpen() ? std::pair{"results_end_in", state->resultsEndsAt}
                                     : challenge.now() < state->startsAt ? std::pair{"starts_in", state->startsAt}
                                                                         : std::pair{"ends_in", state->endsAt};
        line +=
            concat(StringUtil::partSeparator(WIDE_SEPARATOR), text(label), " ", countdown(target - challenge.now()));
    }
    // The attempt does not depend on the state being enabled, so it can follow the bare event
    // name.
    if (const ChallengeRun* run = challenge.displayRun())
        line += std::string(StringUtil::partSeparator(WIDE_SEPARATOR)) +
                replaceFirst(text("attempt"), "{attempt}", run->attemptNumber);
    return getLocalDigits(line);
}

std::string status(const ChallengeManager& challenge) {
    const ChallengeState* state = challenge.state();
    if (!state)
        return getLocalDigits(failure(challenge));
    std::vector<std::string> lines;
    if (!state->enabled) {
        lines = {text("disabled")};
    } else if (challenge.resultsOpen()) {
        lines = {text("results_description"), state->finalized ? "" : text("finalizing_ranking")};
    } else {
        lines = {runLine(challenge.displayRun()), obstacle(challenge)};
    }
    if (state->enabled && challenge.isEngaged())
        lines.push_back(text(challenge.starting() ? "starting" : "searching"));
    // back() needs a line to look at. Each branch above leaves at least one, though perhaps blank,
    // so the blanks may be erased only after this test. The comparison keeps a failure that is
    // already the last line from appearing twice.
    if (!challenge.reason().empty() && lines.back() != failure(challenge))
        lines.push_back(failure(challenge));
    std::erase(lines, "");
    return getLocalDigits(join(lines, "\n"));
}

std::string hotHour(const ChallengeManager& challenge) {
    const std::optional<HotHour> hot = challenge.hotHour();
    if (!hot)
        return "";
    const bool live = challenge.now() >= hot->startsAt;
    // Adding a second less one millisecond rounds up to whole seconds, so 1 ms left still reads as
    // one second. With 61,500 ms left the sum is 62,499, shown as 01:02 while live and as 0:01:02
    // before the start, where the hours stay.
    const std::int64_t left = (live ? hot->endsAt : hot->startsAt) - challenge.now() + SECOND_MS - 1;
    const std::string time =
        concat(live && left < HOUR_MS ? "" : concat(left / HOUR_MS, ":"), formatDigits(left % HOUR_MS / MINUTE_MS, 2),
               ":", formatDigits(left % MINUTE_MS / SECOND_MS, 2));
    return getLocalDigits(replaceFirst(text(live ? "hot_hour_live" : "hot_hour_starts_in"), "{time}", time));
}

}  // namespace brannoc::ChallengeTexts
