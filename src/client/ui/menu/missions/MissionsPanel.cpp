/*
 * Lists the missions with their progress and, beside them, either the reward chest with its claim
 * button or the time to the next reset. The claim runs as a chain of hub events: onTapClaim asks
 * for the reward, onRewardResult fetches the chest list, onChests asks to open the chest, and
 * onChestReward hands the contents on and closes the pane. _rewardChestSlot ties the steps
 * together, as the later ones look only at the chest in that slot. Closing is suspended during the
 * chain, and giveUp is the common way out when it fails.
 */
#include "client/ui/menu/missions/MissionsPanel.h"

#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/missions/MissionManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Toast.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/Progress.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double PANE_WIDTH = 900;
constexpr double MARGIN = 32;
constexpr double ROW_X = CatalogPane::LEFT_COLUMN_WIDTH + MARGIN;
constexpr double ROW_WIDTH = PANE_WIDTH - ROW_X - MARGIN;
constexpr double FIRST_ROW_Y = 18;
// A row takes 44 + 28 = 72 down to the lower edge of its bar, which leaves 24 before the next one.
constexpr double ROW_STEP = 96;
constexpr double CHECK_SIZE = 36;
constexpr double CHECK_GAP = 12;
constexpr double BAR_Y = 44;
constexpr double BAR_HEIGHT = 28;

constexpr double COLUMN_MIDDLE = CatalogPane::LEFT_COLUMN_WIDTH / 2;
constexpr Rect HEADING_AREA{12, 14, 176, 40};
constexpr Point CHEST_CENTER{COLUMN_MIDDLE, 150};
constexpr double CHEST_HEIGHT = 130;
constexpr Rect ARENA_AREA{12, 232, 176, 32};
constexpr Rect CLAIM_AREA{20, 310, 160, 64};
constexpr Rect RESET_AREA{12, 120, 176, 130};

constexpr double CLAIM_TIMEOUT_MS = 10'000;
constexpr double TOAST_SECONDS = 1;

}  // namespace

// The missions slot is the default until the server's result names another.
MissionsPanel::MissionsPanel()
    : CatalogPane("mission_title", {.width = PANE_WIDTH}), _rewardChestSlot(CHEST_SLOT_MISSIONS) {}

void MissionsPanel::initialize() {
    double y = FIRST_ROW_Y;
    for (const Mission& mission : MissionManager::instance().missions()) {
        // exchange passes the old y and stores the next, so rows start at 18, 114, 210 and so on.
        addMission(mission, std::exchange(y, y + ROW_STEP));
    }
    if (MissionManager::instance().hasClaimedReward()) {
        addResetTime();
    } else {
        addReward();
    }
}

void MissionsPanel::addMission(const Mission& mission, double y) {
    const auto row = addChild(make<Sprite>());
    row->setName("mission_row");
    row->setPosition(readingX(ROW_X, ROW_WIDTH, PANE_WIDTH), y);
    row->setTouchable(false);

    const auto check = row->addChild(make<Check>());
    check->setSelected(mission.isDone());
    // Centers the check mark in the 36 high text line: one that is 28 high starts at 4.
    check->setPosition(readingX(0, check->width(), ROW_WIDTH), (CHECK_SIZE - check->height()) / 2);
    const double indent = CHECK_SIZE + CHECK_GAP;
    row->addChild(make<TextBox>(readingArea({indent, 0, ROW_WIDTH - indent, CHECK_SIZE}, ROW_WIDTH), mission.label(),
                                TextBoxFormat::body(22).singleLine().shrinkTo(14)));

    // Progress beyond the goal is cut off, so 7 of 5 reads "5/5" and stays within the bar's range.
    // The check mark goes by isDone instead.
    const int progress = std::min(mission.value, mission.goal);
    const auto bar = row->addChild(make<ProgressBar>());
    bar->setY(BAR_Y);
    bar->setSize(ROW_WIDTH, BAR_HEIGHT);
    bar->setRange(0, mission.goal);
    bar->setValue(progress);
    row->addChild(make<TextBox>(Rect(0, BAR_Y, ROW_WIDTH, BAR_HEIGHT), concat(progress, "/", mission.goal),
                                TextBoxFormat::title(18).leftToRight().centered().singleLine()))
        ->setShadow(TextShadow::outline(2, COLOR_BLACK));
}

void MissionsPanel::addReward() {
    const MissionManager& manager = MissionManager::instance();
    // Kept from the time of building, because onTapClaim words its refusal by what the player sees
    // in these rows, which are not redrawn.
    _completeWhenBuilt = manager.areAllCompleted();
    addChild(make<TextBox>(readingArea(HEADING_AREA, PANE_WIDTH), TextManager::getString("reward"),
                           TextBoxFormat::title(26).centered().singleLine().shrinkTo(16)));

    _chest = addChild(make<AnimatedSkeleton>("kesh", concat("chest", CHEST_ID_DAILY), assetsKesh()));
    // A reward tier without a skin of its own falls back to the default one.
    if (!_chest->setSkin(concat("daily_", manager.rewardTier()))) {
        _chest->setSkin("default");
    }
    // Scales by the declared height, so that chests drawn at different sizes all come out 130
    // high: a declared height of 260 gives 0.5.
    _chest->setScale(CHEST_HEIGHT / _chest->declaredSize().y);
    _chest->setPosition(readingX(CHEST_CENTER.x, 0, PANE_WIDTH), CHEST_CENTER.y);
    _chest->setTouchable(false);
    _chest->setAnimation("idle");
    _chest->play();

    addChild(make<TextBox>(readingArea(ARENA_AREA, PANE_WIDTH),
                           concat(TextManager::getString("arena"), " ", manager.rewardArena()),
                           TextBoxFormat::body(20, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine()));

    // Only the look depends on whether the reward can be claimed. The button reacts to taps in
    // both styles, so that onTapClaim can explain a refusal.
    _claimButton =
        addChild(make<Button>(TextManager::getString("claim"),
                              manager.canClaimReward() ? styles::CALL_TO_ACTION_BUTTON : styles::PASSIVE_BUTTON));
    _claimButton->setName("missions_claim_btn");
    _claimButton->setPosition(readingArea(CLAIM_AREA, PANE_WIDTH).topLeft());
    _claimButton->setSize(CLAIM_AREA.width, CLAIM_AREA.height);
    listen(*_claimButton, TRIGGERED, &MissionsPanel::onTapClaim);
}

void MissionsPanel::addResetTime() {
    const std::string time =
        StringUtil::getLocalDigits(StringUtil::formatSecondsAsText(MissionManager::instance().getSecondsToNextReset()));
    addChild(make<TextBox>(readingArea(RESET_AREA, PANE_WIDTH),
                           concat(TextManager::getString("remaining_missions_time"), "\n", time),
                           TextBoxFormat::body(20).centered().shrinkTo(14)));
}

// Checks the manager again, since its state may have changed after the button was styled. If all
// rows showed as complete, a refusal is reported as a server error; otherwise the callout asks the
// player to complete the missions.
void MissionsPanel::onTapClaim() {
    if (!MissionManager::instance().canClaimReward()) {
        if (_completeWhenBuilt)
            Toast::show(TextManager::getString("server_resp_error"), TOAST_SECONDS);
        else
            TextCallout::show(TextManager::getString("complete_missions"), *_claimButton);
        return;
    }
    // From here the button no longer reacts, so one pane sends at most one claim.
    unlisten(*_claimButton);
    setCloseSuspended(true);
    // This single timer covers the whole chain: the later steps do not restart it, so all replies
    // together have ten seconds.
    _timeout = after(CLAIM_TIMEOUT_MS, [this] { giveUp("server_resp_error"); });

    EventDispatcher& hub = Hub::events();
    listen(hub, DISCONNECT, [this] { giveUp("missions_reward_fail"); });
    listenOnce(hub, RECEIVE_MISSIONS_REWARD_RESULT,
               [this](const MissionsRewardResult& result) { onRewardResult(result); });
    // Sent only after the listeners are in place, so that no reply can arrive unheard.
    ChestTraffic::instance().requestDailyMissionsReward();
}

void MissionsPanel::onRewardResult(const MissionsRewardResult& result) {
    if (!result.success) {
        giveUp("missions_reward_fail");
        return;
    }
    // A result without a slot keeps the slot known so far.
    _rewardChestSlot = result.slot.value_or(_rewardChestSlot);

    EventDispatcher& hub = Hub::events();
    // The result itself carries no chest list, so the list is fetched to confirm that the chest
    // has arrived before it is opened.
    listenOnce(hub, UPDATE_USER_CHESTS, [this](const std::vector<ChestRecord>& chests) { onChests(chests); });
    ChestTraffic::instance().requestUserChests();
}

// Goes on only if some chest in the list lies in the reward's slot. Otherwise there is nothing to
// open, and the claim ends with an error although the server had accepted it.
void MissionsPanel::onChests(const std::vector<ChestRecord>& chests) {
    if (std::none_of(chests.begin(), chests.end(),
                     [this](const ChestRecord& chest) { return chest.slot == _rewardChestSlot; })) {
        GameLog::print("Daily missions claim succeeded, but slot", _rewardChestSlot, "chest was not found.");
        giveUp("server_resp_error");
        return;
    }
    playSound("sfx_gui_unlock");
    EventDispatcher& hub = Hub::events();
    // A lasting listener, unlike the others for replies, because onChestReward ignores rewards
    // from other slots. With listenOnce such a reward would use up the listener and ours would be
    // missed.
    listen(hub, RECEIVED_CHEST_REWARD, &MissionsPanel::onChestReward);
    // A refusal shows only in the list that is fetched after it.
    listenOnce(hub, UPDATE_USER_CHESTS, [this] { setCloseSuspended(false); });
    PlayerInventoryManager::instance().requestChestReward(_rewardChestSlot);
}

void MissionsPanel::onChestReward(const ChestReward& reward) {
    if (reward.slot != _rewardChestSlot) {
        return;
    }
    // Raised before CLOSE, while the pane and the chest it passes along are still in place.
    dispatch(CHEST_OPEN_START, {.chest = _chest,
                                .chestID = reward.id,
                                .reward = reward.reward,
                                .conversions = reward.conversions,
                                .slot = reward.slot});
    // Builds text for the log only, such as "gold:50,gems:2"; the first entry gets no comma.
    std::string amounts;
    for (const auto& [key, amount] : reward.reward)
        amounts += concat(amounts.empty() ? "" : ",", key, ":", amount);
    GameLog::print("Received Daily Missions Chest Rewards:", amounts, reward.slot);
    dispatch(CLOSE);
}

// Ends a claim after a timeout, a disconnect or a failed step. Cancelling the timer keeps a
// failure that was already reported from being followed by a timeout message, and the player can
// close the pane again.
void MissionsPanel::giveUp(std::string_view textKey) {
    _timeout.cancel();
    setCloseSuspended(false);
    Toast::show(TextManager::getString(textKey), TOAST_SECONDS);
}

}  // namespace brannoc
