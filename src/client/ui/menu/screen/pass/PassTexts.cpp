/*
 * Derives what the battle pass views display from the season that the manager holds, and keeps no
 * state of its own. The status calls build on each other: a place is resolved to a reward, the
 * reward to a status, and the status to a hint or a lane's summary. They dereference the season
 * without a check, so a season has to be there first. The remaining functions turn their arguments
 * into localized text.
 */
#include "client/ui/menu/screen/pass/PassTexts.h"

#include "client/manager/pass/BattlePassManager.h"
#include "client/util/StringUtil.h"
#include "platform/core/Calendar.h"
#include "protocol/BattlePass.h"

#include <algorithm>

namespace brannoc::pass {
namespace {

using BattlePassView::t;

// Each of these reasons is itself a text key. A reason outside this list is shown under the
// general Unavailable text instead.
constexpr std::array<std::string_view, 8> EXPLAINED_REASONS{PASS_RESULT_UNKNOWN,
                                                            PASS_STORAGE_FAILED,
                                                            wireName(PassRefusal::BalanceLimit),
                                                            wireName(PassRefusal::UpdateRequired),
                                                            wireName(PassRefusal::ChoiceConflict),
                                                            wireName(PassRefusal::PremiumRequired),
                                                            wireName(PassRefusal::ChoiceRequired),
                                                            wireName(PassRefusal::ChoiceInvalid)};

const BattlePassManager& model() {
    return BattlePassManager::instance();
}

}  // namespace

const RewardItem& rewardAt(PassPlace place) {
    const PassPart* part = model().part(place);
    return part ? part->reward : model().season()->rewardAt(place);
}

// The free track counts as owned without the premium pass. A place is unclaimed exactly when the
// manager still holds a part for it.
RewardStatus statusAt(PassPlace place) {
    const PassState& season = *model().season();
    return BattlePassView::rewardState(rewardAt(place), {.tierEarned = place.tier <= season.earnedTier,
                                                         .trackOwned = place.track == PassTrack::Free || season.premium,
                                                         .rewardsReady = model().rewardsReady(),
                                                         .unclaimed = model().part(place) != nullptr});
}

std::string hintAt(PassPlace place) {
    return BattlePassView::rewardHint(statusAt(place), place.tier <= model().season()->earnedTier);
}

// Starts at Claimed, so an empty lane or one with everything taken reads as Claimed.
// UpdateRequired wins at once, wherever it stands; Claimable holds against everything else; among
// the other statuses the last one stays.
RewardStatus laneStatus(int tier, PassTrack track) {
    RewardStatus summary = RewardStatus::Claimed;
    // Tiers count from 1 and the road from 0: tier 1 is road entry 0. A tier outside the road
    // makes at() throw.
    const auto count = std::ssize(model().season()->road.at(static_cast<std::size_t>(tier - 1)).lane(track));
    for (int index = 0; index < count; ++index) {
        const RewardStatus status = statusAt({tier, track, index});
        if (status == RewardStatus::UpdateRequired)
            return status;
        if (status != RewardStatus::Claimed && summary != RewardStatus::Claimable)
            summary = status;
    }
    return summary;
}

std::string errorText(const std::string& reason) {
    if (reason.empty())
        return "";
    const bool explained = std::ranges::count(EXPLAINED_REASONS, reason) > 0;
    return t(explained ? std::string_view(reason) : wireName(PassRefusal::Unavailable));
}

std::string duration(std::int64_t milliseconds) {
    // Rounds up, so 1 ms left still reads 0:00:01, and a negative time reads as zero.
    const std::int64_t seconds = std::max<std::int64_t>(0, (milliseconds + SECOND_MS - 1) / SECOND_MS);
    if (seconds * SECOND_MS >= DAY_MS) {
        // Days round up too: a day and one second reads as 2 days. Because the test uses the
        // rounded seconds, 23:59:59.5 becomes 1 day and never 24:00:00.
        const std::int64_t days = (seconds * SECOND_MS + DAY_MS - 1) / DAY_MS;
        return StringUtil::formatCount("count_days", static_cast<double>(days));
    }
    return StringUtil::getLocalDigits(formatText("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

std::string modeNames(const std::vector<std::string>& modes) {
    std::vector<std::string> names;
    for (const std::string& mode : modes)
        names.push_back(t("game_mode_" + mode));
    return join(names, ", ");
}

// Without earning rules only the paragraph on XP, modes and kinds is left out.
std::string rulesText(const std::optional<PassEarningRules>& earningRules) {
    std::vector paragraphs{t("battle_pass_rules_body"), t("battle_pass_friendly_excluded")};
    if (earningRules) {
        std::vector<std::string> kinds;
        for (const PassBattleKind kind : earningRules->eligibleKinds)
            kinds.push_back(t(concat("battle_pass_kind_", wireName(kind))));
        paragraphs.push_back(
            join({t("battle_pass_earning", {{"complete", earningRules->completionXp}, {"win", earningRules->winXp}}),
                  t("battle_pass_eligible_modes", {{"modes", modeNames(earningRules->eligibleModes)}}),
                  t("battle_pass_eligible_kinds", {{"kinds", join(kinds, ", ")}})},
                 "\n"));
    }
    paragraphs.push_back(t("battle_pass_participation"));
    return join(paragraphs, "\n\n");
}

}  // namespace brannoc::pass
