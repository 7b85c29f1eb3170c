/*
 * Turns the shared map snapshot, wire codes and durations into localized text, and shows short
 * messages as toasts. It keeps no state of its own: warWindow() and battleObstacle() read
 * keshMap() anew on each call. Both test their conditions in a fixed order and return at the first
 * that applies, so the order decides which message wins and keeps later lines from reading data
 * that is not there.
 */
#include "client/ui/menu/screen/map/MapTexts.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/KeshMap.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"

namespace brannoc::MapTexts {
namespace {

using TextManager::getString;

constexpr double TOAST_SECONDS = 0.5;
constexpr int DAY_SECONDS = 86'400;

std::string withWait(std::string_view key) {
    return filled(key, "###", StringUtil::formatMembershipWait(keshMap().entryMembershipWaitSeconds()));
}

}  // namespace

std::string filled(std::string_view key, std::string_view placeholder, const TextPiece& value) {
    return replaceFirst(getString(key), placeholder, StringUtil::getLocalDigits(value));
}

std::string reason(std::string_view code) {
    return getString(code.empty()                   ? "kesh_map_unavailable"
                     : TextManager::hasString(code) ? code
                                                    : "kesh_map_error_generic");
}

std::string reasonOrCode(std::string_view code) {
    // Unknown codes do not reach reason(), so its generic error is not shown here; an empty code
    // still gets the text for unavailable.
    return code.empty() || TextManager::hasString(code) ? reason(code) : std::string(code);
}

std::string target(const MapSector* sector, std::string_view absent) {
    if (!sector)
        return getString(absent);
    if (!sector->code.empty())
        return sector->code;
    // `absent` is for a null sector only; a sector with neither code nor reason gets the general
    // text.
    return sector->invalidReason.empty() ? getString("kesh_map_no_target") : reason(sector->invalidReason);
}

std::string countdown(double milliseconds) {
    // The cap comes before the cast, as a double beyond the range of int has no defined
    // conversion; negative and NaN input gives 0. 93,780,000 ms is 93,780 s: one day and 7,380 s,
    // thus "1d 02:03:00".
    const int seconds = milliseconds > 0 ? static_cast<int>(std::min(milliseconds / 1000, 1e9)) : 0;
    const std::string clock = StringUtil::formatSecondsToHHMMSS(seconds % DAY_SECONDS);
    const int days = seconds / DAY_SECONDS;
    return days > 0 ? concat(StringUtil::formatCount("count_days", days), " ", clock) : clock;
}

std::string warWindow() {
    const KeshMap& map = keshMap();
    if (!map.season())
        return getString("kesh_map_loading");
    if (map.entryMembershipWaitSeconds() > 0)
        return withWait("clan_membership_available_in");
    if (map.phase() == SeasonPhase::Settling)
        return getString("kesh_map_ladder_settling");
    if (map.warWindowActive())
        return filled("kesh_map_war_active_timer", "###", countdown(map.season()->windowEndMs - map.serverNowMs()));
    return filled("kesh_map_war_opens_timer", "###", countdown(map.season()->windowStartMs - map.serverNowMs()));
}

std::string battleObstacle() {
    const KeshMap& map = keshMap();
    if (!map.hasState())
        return getString("kesh_map_loading");
    if (!map.state().success)
        return reason(map.state().reasonCode);
    if (!map.player().hasClan())
        return getString("kesh_map_no_battalion");
    if (map.entryMembershipWaitSeconds() > 0)
        return withWait("clan_membership_available_in");
    // Waiting for the next season does not block during training.
    if (map.player().waitingNextSeason && map.phase() != SeasonPhase::Training)
        return getString("kesh_map_ladder_waiting");
    if (!map.player().admissionEnabled)
        return getString("kesh_map_battle_entry_disabled");
    if (!map.warWindowActive())
        return getString("kesh_map_war_closed");
    if (!map.canBattle())
        return getString("kesh_map_no_valid_target");
    // A deck state that is not there yet is no obstacle; a failed one is.
    return map.deckState() && !map.deckState()->success ? reason(map.deckState()->reasonCode) : "";
}

std::string battleObstacle(const WarDeck* deck) {
    // What blocks the player as a whole goes first, so a deck's own obstacle is named only when
    // nothing else stands in the way.
    if (std::string obstacle = battleObstacle(); !obstacle.empty())
        return obstacle;
    if (!deck || !deck->ready)
        return getString("kesh_map_deck_incomplete_client");
    return deck->inUse            ? getString("kesh_map_deck_in_use")
           : deck->wasUsedToday() ? getString("kesh_map_deck_used_today")
                                  : "";
}

void toast(const std::string& message) {
    Toast::show(message, TOAST_SECONDS);
}

void refuse(const std::string& message) {
    playSound("sfx_gui_fail");
    toast(message);
}

}  // namespace brannoc::MapTexts
