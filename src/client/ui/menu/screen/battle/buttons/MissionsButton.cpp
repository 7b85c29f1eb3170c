/*
 * Ranks the state of the daily missions into one look, and opens their panel. What the player has
 * already seen is kept in the local store as a pair of user and day, which `onTap` writes and
 * `refresh` compares with the current pair. The mission manager holds the missions themselves and
 * announces their changes.
 */
#include "client/ui/menu/screen/battle/buttons/MissionsButton.h"

#include "client/manager/missions/MissionManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/missions/MissionsPanel.h"
#include "client/util/LocalStore.h"
#include "protocol/Chests.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr char SEEN_USER[] = "userId";
constexpr char SEEN_DAY[] = "missionDayKey";

/// What is stored once a player has seen a day's missions.
struct MissionsSeen {
    /// This player's, of today.
    static MissionsSeen now() { return {loggedInUserID(), MissionManager::instance().currentMissionDayKey()}; }

    // A missing entry or one with a wrong type gives none, which differs from any `MissionsSeen`,
    // so `refresh` treats it as not seen.
    static std::optional<MissionsSeen> read(const Value& stored) {
        if (!stored[SEEN_USER].isInteger() || !stored[SEEN_DAY].isText())
            return std::nullopt;
        return MissionsSeen{stored[SEEN_USER].asInt64(), stored[SEEN_DAY].asText()};
    }

    /// In the layout that it has always had.
    Value document() const { return Value::object({{SEEN_USER, userId}, {SEEN_DAY, dayKey}}); }

    // Both fields count: another player on the same device, or the same player on the next day,
    // has not seen the missions yet.
    bool operator==(const MissionsSeen&) const = default;

    std::int64_t userId = 0;
    std::string dayKey;
};

}  // namespace

void MissionsButton::initialize() {
    SideButton::initialize();
    MissionManager::instance().checkMissions();
    listen(MissionManager::instance(), MISSIONS_CHANGED, &MissionsButton::refresh);
}

void MissionsButton::onDispose() {
    _panel.disposeAndReset();
}

void MissionsButton::refresh() {
    const MissionManager& manager = MissionManager::instance();
    const std::vector<Mission>& missions = manager.missions();
    const auto open = std::count_if(missions.begin(), missions.end(), std::not_fn(&Mission::isDone));

    if (!isTutorialFinished()) {
        setLook(Tint::Gray);
    } else if (manager.hasClaimedReward() || missions.empty()) {
        setLook(Tint::Blue);
    } else if (manager.canClaimReward()) {
        setLook(Tint::Green, Notice::Reward);
    } else if (MissionsSeen::read(LocalStore::readValue(StoreKey::MissionsButtonViewState)) != MissionsSeen::now()) {
        setLook(Tint::Yellow, Notice::Attention);
    } else {
        // Seen missions call again, without a badge, when one is left: with two of three done
        // `open` is 1 and the icon yellow, with one done it is 2 and blue.
        setLook(open == 1 ? Tint::Yellow : Tint::Blue);
    }
}

void MissionsButton::onTap() {
    // Checked first, so that the test for an empty list below sees the outcome.
    MissionManager::instance().checkMissions();
    if (!requireTutorial() || _panel || MissionManager::instance().missions().empty()) {
        return;
    }
    // Stored before `refresh`, which reads it back and so drops the notice for new missions.
    LocalStore::saveValue(StoreKey::MissionsButtonViewState, MissionsSeen::now().document());
    refresh();

    const auto panel = make<MissionsPanel>();
    _panel = panel;
    listen(*panel, CHEST_OPEN_START, [this](const ChestOpenRequest& request) { bubble(CHEST_OPEN_START, request); });
    listen(*panel, CLOSE, [this] { _panel.disposeAndReset(); });
    panel->show();
}

}  // namespace brannoc
