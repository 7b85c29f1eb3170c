/*
 * Shows a row of arena panes that scrolls sideways, opens an arena's cards in a pop-up and sends
 * claims for tapped gifts. The row takes input just while no pop-up is open or about to open and
 * the screen is not closing; setRowActive() guards this for all callers. A claim goes from the
 * pane's event through claim() to sendClaim(), which locks the marker and keeps it in _requested
 * until the answer arrives or the connection drops.
 */
#include "client/ui/menu/screen/medalpath/MenuMedalPathScreen.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "client/ui/menu/screen/medalpath/ArenaCartridgePopup.h"
#include "client/ui/menu/screen/medalpath/ArenaPane.h"
#include "client/ui/menu/screen/medalpath/MedalGiftMarker.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Button.h"
#include "platform/controls/Toast.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double HEADLINE_TOP = 84;
constexpr Extent TITLE_SIZE{600, 52};
constexpr double CLOSE_MARGIN = 30;
constexpr Extent CLOSE_SIZE{66, 56};

constexpr double PANE_GAP = 20;
constexpr double ROW_PADDING = 30;
/// The panes with the bars and the player's mark that hang below them.
constexpr double ROW_HEIGHT = 440;
constexpr double ROW_CENTER_Y = 382;
constexpr double SCROLL_SECONDS = 1;
/// Lets the tap's sound and press show before the next view takes over.
constexpr double HANDOVER_SECONDS = 0.02;

constexpr int NO_CHOICE = -1;
constexpr double FAILURE_SECONDS = 1.5;

}  // namespace

void MenuMedalPathScreen::setUp() {
    _title = addChild(make<TextBox>(TITLE_SIZE.width, TITLE_SIZE.height, TextManager::getString("medal_path"),
                                    TextBoxFormat::title(36).centered().singleLine().shrinkTo(20)));
    _title->setName("viewport_title");

    _row = addChild(make<ScrollContainer>(HorizontalLayout{.gap = PANE_GAP, .padding = {.horizontal = ROW_PADDING}}));
    _row->setScrollPolicies(ScrollPolicy::On, ScrollPolicy::Off);
    _row->setScrollBarMode(ScrollBarMode::None);
    _row->setSnapScrollPositionsToPixels(true);

    _closeButton = addChild(make<Button>("", styles::SIMPLE_DANGER_BUTTON));
    _closeButton->setName("medal_path_close_btn");
    _closeButton->setIcon(keshTexture("icon_close"));
    _closeButton->setSize(CLOSE_SIZE.width, CLOSE_SIZE.height);
    listen(*_closeButton, TRIGGERED, &MenuMedalPathScreen::close);

    listen(Hub::events(), MEDAL_PATH_REWARD_CLAIM, &MenuMedalPathScreen::onClaimAnswered);
    // Answers to open claims are not awaited after a disconnect, so their gifts can be tapped
    // again.
    listen(Hub::events(), DISCONNECT, &MenuMedalPathScreen::rearmGifts);
    listen(*this, ADDED_TO_STAGE, [this] { setRowActive(true); });
    // Leaving the stage also drops a pop-up that is still waiting to open, which would otherwise
    // appear over another screen.
    listen(*this, REMOVED_FROM_STAGE, [this] {
        _popupOpening.cancel();
        _popup.disposeAndReset();
        setRowActive(false);
    });

    resizeViewport();
    addPanes();
}

void MenuMedalPathScreen::onDispose() {
    _popupOpening.cancel();
    _popup.disposeAndReset();
    setRowActive(false);
}

void MenuMedalPathScreen::addPanes() {
    const std::vector<int>& thresholds = gameConfig().progress().arenaMedals;
    // Neighbouring thresholds bound an arena, so four of them make three panes. Writing index + 1
    // on the left keeps an empty list from wrapping around below zero.
    for (std::size_t index = 0; index + 1 < thresholds.size(); ++index) {
        const auto pane = _row->addChild(make<ArenaPane>(thresholds[index], ArenaPane::Role::Path));
        listen(*pane, OPEN_CARTRIDGES, &MenuMedalPathScreen::showArenaCards);
        listen(*pane, CLAIM_GIFT, &MenuMedalPathScreen::claim);
        _panes.push_back(pane);
    }
    // Gives the new panes their first states; until then their gifts are hidden.
    onMedalPathChanged();

    if (_panes.empty()) {
        return;
    }
    // Above the last arena's top no pane is current, and the last is where the player stands.
    const auto current = std::ranges::find_if(_panes, &ArenaPane::isCurrent);
    const ArenaPane& shown = current != _panes.end() ? **current : *_panes.back();
    setRowActive(true);
    // The layout must have placed the panes before x() is read for scrolling.
    _row->validate();
    _row->scrollToPosition(shown.x(), {}, SCROLL_SECONDS);
}

void MenuMedalPathScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    // On an upright screen the arenas and the close button are as large on the screen as on the screen held sideways,
    // and the title keeps clear of the button.
    const double scale = uprightScale();
    const double closeRoom = (CLOSE_MARGIN + CLOSE_SIZE.width) * scale;
    // The title is centred, so the button's room is kept free on both sides. At scale 1 and a
    // visible width of 700, that leaves 700 - 2 * 96 = 508, and the title shrinks to about 0.85.
    const double titleScale = std::min(scale, (visible.width - 2 * closeRoom) / TITLE_SIZE.width);
    _title->setScale(titleScale);
    _title->setPosition(DESIGN_CENTER.x - TITLE_SIZE.width * titleScale / 2, visible.y + HEADLINE_TOP * scale);
    _closeButton->setScale(scale);
    _closeButton->setPosition(visible.right() - closeRoom, visible.y + HEADLINE_TOP * scale);
    _row->setScale(scale);
    _row->setPosition(visible.x, ROW_CENTER_Y - ROW_HEIGHT * scale / 2);
    _row->setSize(visible.width, ROW_HEIGHT * scale);
}

void MenuMedalPathScreen::onMedalPathChanged() {
    for (const Ref<ArenaPane>& pane : _panes) {
        pane->considerGiftStates(PlayerProgress::medalPathRewards());
    }
}

void MenuMedalPathScreen::showArenaCards(int arena) {
    // One tap at a time: a second one during the short delay or while the pop-up is open is
    // ignored.
    if (_closing || _popup || _popupOpening.active()) {
        return;
    }
    setRowActive(false);
    _popupOpening = delayCall(HANDOVER_SECONDS, [this, arena] {
        // The screen may have begun to close or left the stage during the delay.
        if (_closing || !isOnStage()) {
            return;
        }
        const auto popup = make<ArenaCartridgePopup>(arena);
        _popup = popup;
        listen(*popup, CLOSE, &MenuMedalPathScreen::onPopupClosed);
        // The back key takes pop-ups away without their CLOSE.
        listen(*popup, REMOVED_FROM_STAGE, &MenuMedalPathScreen::onPopupClosed);
        popup->show();
    });
}

void MenuMedalPathScreen::onPopupClosed() {
    // CLOSE and the removal both lead here, so one pop-up may cause two calls. The second finds
    // nothing to dispose of and merely switches the row on again.
    _popup.disposeAndReset();
    if (!_closing && isOnStage()) {
        setRowActive(true);
    }
}

void MenuMedalPathScreen::close() {
    // The flag is never cleared: once closing, the screen opens no more pop-ups and its row stays
    // off.
    if (std::exchange(_closing, true)) {
        return;
    }
    _popupOpening.cancel();
    _popup.disposeAndReset();
    playSound("sfx_gui_ding");
    _closeButton->setTouchable(false);
    _closeButton->setEnabled(false);
    setRowActive(false);
    delayCall(HANDOVER_SECONDS, [this] { requestScreen(SCREEN_ID_BATTLE); });
}

void MenuMedalPathScreen::setRowActive(bool active) {
    // Switching on is a request, refused while something else holds the row; switching off always
    // works. Callers such as ADDED_TO_STAGE need not check for themselves.
    if (active && (_closing || _popup || _popupOpening.active())) {
        return;
    }
    if (!active) {
        // Ends a scroll in progress, which would otherwise carry on behind the pop-up.
        _row->stopScrolling();
    }
    _row->setEnabled(active);
    _row->setTouchable(active);
    _row->setScrollPolicies(active ? ScrollPolicy::On : ScrollPolicy::Off, ScrollPolicy::Off);
}

void MenuMedalPathScreen::claim(MedalGiftMarker* gift) {
    playSound("sfx_gui_click");
    if (gift->gift().type == battle::GiftType::Choice) {
        offerChoice(*gift);
    } else {
        sendClaim(*gift, NO_CHOICE);
    }
    // For a choice, offerChoice() has already sent its own tutorial event by now, so OPEN comes
    // before TAP.
    bubble(TUTORIAL_MEDAL_PATH_REWARD_TAP);
}

void MenuMedalPathScreen::offerChoice(MedalGiftMarker& gift) {
    RewardScreen& screen = *lobby()->scene().addChild(make<RewardScreen>());
    // A choice gift needs at least two items, as at() throws without them.
    screen.showCartridgeChoices(gift.gift().items.at(0), gift.gift().items.at(1), gift.gift().quantity);
    listen(screen, CARTRIDGE_PICKED, [this, &gift](int choice) { sendClaim(gift, choice); });
    // The reward screen itself is the listener here, so its closing does not hang on this screen.
    screen.listen(screen, CLOSE, [&screen] { screen.dispose(); });
    bubble(TUTORIAL_MEDAL_PATH_REWARD_OPEN);
}

void MenuMedalPathScreen::sendClaim(MedalGiftMarker& gift, int choice) {
    // Returns before the marker is locked, so the player can tap again once connected.
    if (!Hub::isConnected()) {
        return;
    }
    // Locked until the answer, so that a second tap does not send the claim twice.
    gift.setTouchable(false);
    _requested.push_back(&gift);
    ProgressTraffic::instance().requestMedalPathRewardClaim(gift.medal(), choice);
}

void MenuMedalPathScreen::onClaimAnswered(const MedalPathClaim& answer) {
    if (answer.success) {
        // The marker stays locked after a success; its tick comes later, with the states given
        // through onMedalPathChanged().
        std::erase_if(_requested, [&](const Ref<MedalGiftMarker>& gift) { return gift->medal() == answer.medal; });
        return;
    }
    playSound("sfx_gui_fail");
    Toast::show(
        TextManager::getString(TextManager::hasString(answer.messageId) ? answer.messageId : "server_resp_error"),
        FAILURE_SECONDS);
    // Unlocks all the gifts still waiting, not just the one refused.
    rearmGifts();
    // The refusal may mean that this list is out of date.
    ProgressTraffic::instance().requestUserMedalPath();
}

void MenuMedalPathScreen::rearmGifts() {
    // The list is emptied as the loop takes it over, so an answer that comes later finds nothing
    // left to remove.
    for (const Ref<MedalGiftMarker>& gift : std::exchange(_requested, {})) {
        // A gift ticked in the meantime must stay closed to taps.
        gift->setTouchable(!gift->isClaimed());
    }
}

}  // namespace brannoc
