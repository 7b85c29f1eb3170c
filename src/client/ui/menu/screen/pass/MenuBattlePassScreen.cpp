/*
 * Runs the battle pass screen: it lays out header, road and footer, redraws them when the manager
 * announces a change, and turns taps into claims, callouts or dialogs. A claim goes to the manager
 * and comes back as a receipt, which presentReceipt shows as a chest opening, flying currencies or
 * an alert. finishPresentation then acknowledges it and asks for the next. _entered and _owner
 * guard this path, so that nothing is claimed or acknowledged after leaving or for another
 * account. renderAll needs the header, so resizeViewport has to come first.
 */
#include "client/ui/menu/screen/pass/MenuBattlePassScreen.h"

#include "client/manager/AudioManager.h"
#include "client/manager/pass/BattlePassManager.h"
#include "client/server/hub/AccountScope.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/screen/pass/BattlePassChoice.h"
#include "client/ui/menu/screen/pass/BattlePassDialog.h"
#include "client/ui/menu/screen/pass/BattlePassHeader.h"
#include "client/ui/menu/screen/pass/PassTexts.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/core/Calendar.h"
#include "platform/display/Image.h"
#include "protocol/BattlePass.h"
#include "protocol/RewardAmount.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

using BattlePassView::t;

constexpr Point MARGIN{12, 16};
constexpr Extent BACK_BUTTON{160, 56};
constexpr double ROW_TOP = 88;
constexpr double MIN_ROW_HEIGHT = 200;
constexpr double FOOTER_HEIGHT = 88;
constexpr double FOOTER_MARGIN = 31;
constexpr double FOOTER_BUTTON_HEIGHT = 56;
constexpr double MESSAGE_ROOM = 40;
constexpr double MESSAGE_HEIGHT = 32;
constexpr Color MESSAGE_COLOR = 0xD9E7EF;
constexpr Extent CALLOUT{420, 104};

BattlePassManager& model() {
    return BattlePassManager::instance();
}

// The first cause that applies wins: an error, no season, too low a level, a pause. Without a
// season the text depends on whether a state has arrived: unavailable if so, loading if not.
std::string messageLine() {
    const PassState* season = model().season();
    if (!model().reason().empty())
        return pass::errorText(model().reason());
    if (!season)
        return t(model().state() ? wireName(PassRefusal::Unavailable) : "battle_pass_loading");
    if (!season->eligible)
        return t("battle_pass_unlock", {{"level", season->minimumLevel}});
    return season->enabled ? "" : t("battle_pass_paused");
}

/// The amount of the first grant of the key, or 0.
int grantedAmount(const PassReceipt& receipt, std::string_view key) {
    const auto grant = std::ranges::find(receipt.granted, key, &RewardAmount::key);
    return grant == receipt.granted.end() ? 0 : grant->amount;
}

// True for a receipt with coins or gems and nothing else of a positive amount. 100 coins beside
// another grant of amount 0 still count; beside one of amount 1 they don't, and neither does an
// empty receipt.
bool isCurrencyReceipt(const PassReceipt& receipt) {
    const auto isOther = [](const RewardAmount& grant) {
        return grant.amount > 0 && grant.key != REWARD_COIN && grant.key != REWARD_GEM;
    };
    return (grantedAmount(receipt, REWARD_COIN) > 0 || grantedAmount(receipt, REWARD_GEM) > 0) &&
           std::ranges::none_of(receipt.granted, isOther);
}

}  // namespace

void MenuBattlePassScreen::setUp() {
    MenuScreenAbstract::setUp();
    buildFooter();
    _message = addChild(make<TextBox>(0, MESSAGE_HEIGHT, "", TextBoxFormat::body(17, MESSAGE_COLOR).centered()));
    _back = addChild(make<Button>(t("back"), styles::BACK_BUTTON));
    _back->setSize(BACK_BUTTON.width, BACK_BUTTON.height);
    listen(*_back, TRIGGERED, [this] {
        if (_entered) {
            playSound("sfx_gui_cancel");
            hide();
            requestScreen(SCREEN_ID_BATTLE);
        }
    });

    _road = addChild(make<BattlePassRoad>());
    listen(*_road, BattlePassRoad::REWARD, &MenuBattlePassScreen::showReward);
    listen(*_road, BattlePassRoad::INFO, [this](const PassInfo& info) {
        playSound("sfx_gui_click");
        showStatusCallout(info.text, *info.anchor);
    });
    listen(*_road, SCROLL, [this] { _statusCallout.disposeAndReset(); });

    _entered = true;
    _owner = accountScope();
    // The manager is told before the listener is added. renderAll needs the header, which
    // resizeViewport makes below, so a change announced during this call must not get there.
    model().view(true);
    listen(model(), BattlePassManager::CHANGE, &MenuBattlePassScreen::onModelChanged);
    every(SECOND_MS, [this] { renderTiming(); });
    resizeViewport();
    presentReceipt();
}

void MenuBattlePassScreen::buildFooter() {
    _footerBand = addChild(make<Image>(keshTexture("outcome_rewards_bg")));
    _footer = addChild(make<LayoutGroup>(HorizontalLayout{.gap = MARGIN.x}));
    const auto add = [this](const char* key, std::string_view icon, std::function<void()> open) {
        auto button = _footer->addChild(make<Button>(t(key), styles::SIMPLE_BUTTON));
        button->setHeight(FOOTER_BUTTON_HEIGHT);
        if (!icon.empty())
            button->setIcon(keshTexture(icon));
        listen(*button, TRIGGERED, [open = std::move(open)] {
            playSound("sfx_gui_click");
            open();
        });
        return button;
    };
    _missionsButton = add("battle_pass_missions", "icon_missions", [this] {
        if (isLive())
            openDialog(make<BattlePassMissions>());
    });
    add("battle_pass_rules", "icon_rules", [this] {
        openDialog(make<BattlePassDialog>("battle_pass_rules"))
            .addText(pass::rulesText(model().state() ? model().state()->earningRules : std::nullopt));
    });
    _previous = add("battle_pass_previous", "", [this] { showArchive(); });
}

void MenuBattlePassScreen::onDispose() {
    // The back button may have hidden the screen already. A second hide finds _entered false and
    // doesn't leave the manager's view twice.
    hide();
    MenuScreenAbstract::onDispose();
}

/// A receipt that is being shown is not acknowledged: it is shown again next time.
void MenuBattlePassScreen::hide() {
    if (std::exchange(_entered, false))
        model().view(false);
    // Emptied before the presentation is disposed of: taking an alert off the stage schedules
    // finishPresentation, which must find no ids.
    _receiptIds.clear();
    _rewardEffectOrigins.clear();
    _presentation.disposeAndReset();
    closeDialog();
}

void MenuBattlePassScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    // Stores the new area and compares the old one, so an unchanged canvas doesn't rebuild the
    // header or close a callout.
    if (std::exchange(_laidOutFor, visible) == visible)
        return;
    if (auto* choice = dynamic_cast<BattlePassChoice*>(_dialog.get()))
        choice->resizeViewport();
    const double left = visible.x + MARGIN.x;
    const double footerTop = visible.bottom() - FOOTER_MARGIN - FOOTER_HEIGHT;
    _back->setPosition(left, visible.y + MARGIN.y);
    _footerBand->setPosition(visible.x, footerTop);
    _footerBand->setSize(visible.width, FOOTER_HEIGHT);
    _footer->setPosition(left, footerTop + (FOOTER_HEIGHT - FOOTER_BUTTON_HEIGHT) / 2);
    _message->setPosition(left, footerTop - MESSAGE_HEIGHT);
    _message->setWidth(visible.width - 2 * MARGIN.x);

    const double top = visible.y + ROW_TOP;
    // On a canvas from 0 to 600 the footer starts at 481, and the row gets 481 - 40 - 88 = 353. On
    // one of 720 there would be 473, which is cut to 470.
    const double height = std::clamp(footerTop - MESSAGE_ROOM - top, MIN_ROW_HEIGHT, BattlePassRoad::HEIGHT);
    if (_header)
        _header->dispose();
    // The header takes its height at construction, so each layout makes a new one. It goes
    // directly above the road in the child order, and renderAll below fills it.
    _header = addChildAt(make<BattlePassHeader>(height), childIndex(_road.get()) + 1);
    _header->setPosition(left, top);
    _road->setPosition(left + _header->bannerWidth(), top);
    _road->resize(visible.right() - _road->x(), height);
    renderAll();
}

void MenuBattlePassScreen::onModelChanged() {
    if (!_entered)
        return;
    // Stores the new owner and compares the old one, so this branch runs once per account change
    // and isLive can hold again afterwards.
    if (std::exchange(_owner, accountScope()) != accountScope()) {
        // Reward ids are the road's places, the same for every account: the receipt on screen must not acknowledge the
        // new account's.
        _receiptIds.clear();
        _rewardEffectOrigins.clear();
        _presentation.disposeAndReset();
        closeDialog();
    } else if (model().season() && _viewSeason != 0 && model().season()->seasonId != _viewSeason) {
        // A dialog's places refer to the season it was opened in. _viewSeason is still the season
        // last drawn, as renderAll updates it only below.
        closeDialog();
    }
    renderAll();
    presentReceipt();
}

void MenuBattlePassScreen::renderAll() {
    // The callout may point at something on the road that this redraw replaces.
    _statusCallout.disposeAndReset();
    const PassState* season = model().season();
    _road->setVisible(season);
    _header->setVisible(season);
    _missionsButton->setEnabled(season);
    _previous->setEnabled(!model().archive().empty());
    _message->setText(messageLine());
    if (season) {
        _viewSeason = season->seasonId;
        _header->show(*season);
        _road->updateState();
        renderTiming();
    }
}

void MenuBattlePassScreen::renderTiming() {
    if (model().season())
        _header->showTimeLeft(model().season()->endsAt - model().now());
}

bool MenuBattlePassScreen::isLive() const {
    // The account can change before the manager announces it. Until onModelChanged has caught up,
    // the owner differs and taps do nothing.
    return _entered && model().season() && _owner == accountScope();
}

// Taps on rewards

void MenuBattlePassScreen::showReward(const PassTap& tap) {
    if (!isLive())
        return;
    const PassPlace place = tap.place;
    const RewardStatus status = tap.wholeLane ? pass::laneStatus(place.tier, place.track) : pass::statusAt(place);
    const RewardItem& reward = pass::rewardAt(place);
    if (status == RewardStatus::Claimed) {
        showClaimedCallout(*tap.anchor);
    } else if (tap.wholeLane) {
        showLaneList(place.tier, place.track);
    } else if (status != RewardStatus::Claimable || model().busy()) {
        // A claimable reward also gets here while the manager is busy. It shows the pending text
        // instead of a hint, and a chest or choice can still be looked at.
        playSound(status == RewardStatus::Locked ? "sfx_gui_lock" : "sfx_gui_click");
        const std::string name = reward.isValid() ? BattlePassView::rewardName(reward) + "\n" : "";
        const bool hasDetails = (reward.type == RewardItem::Type::Chest || reward.type == RewardItem::Type::Choice) &&
                                (place.track == PassTrack::Free || model().season()->premium);
        showStatusCallout(
            name + (status == RewardStatus::Claimable ? t("battle_pass_claim_pending") : pass::hintAt(place)),
            *tap.anchor, hasDetails ? std::function<void()>([this, place] { showRewardDetails(place); }) : nullptr);
    } else if (reward.type == RewardItem::Type::Choice) {
        // A choice can't be claimed by the tap itself, because the claim has to name the chosen
        // option.
        showRewardDetails(place);
    } else {
        claimReward(*model().part(place), "", tap.anchor);
    }
}

bool MenuBattlePassScreen::claimReward(const PassPart& part, const std::string& optionId, DisplayObject* anchor) {
    // Taken before the claim and in global coordinates, because a change that follows may redraw
    // the road and remove the anchor. flyCurrencies looks the point up by the receipt's reward id.
    if (anchor && anchor->isOnStage())
        _rewardEffectOrigins[part.id] = anchor->localToGlobal(anchor->localBounds().center());
    const bool accepted = model().claim(part, optionId);
    playSound(accepted ? "sfx_gui_unlock" : "sfx_gui_fail");
    return accepted;
}

void MenuBattlePassScreen::showStatusCallout(std::string message, DisplayObject& anchor,
                                             std::function<void()> showDetails) {
    _statusCallout.disposeAndReset();
    const double width = std::min(CALLOUT.width, fillWidth() - 100);
    const auto content = make<LayoutGroup>(VerticalLayout{.gap = 8});
    content->addChild(BattlePassView::label(std::move(message), width, CALLOUT.height, 20))->autoSizeVertically();
    if (showDetails)
        content->addChild(BattlePassView::button(t("battle_pass_rewards"), width, std::move(showDetails)));
    _statusCallout = Callout::show(content, anchor);
}

void MenuBattlePassScreen::showClaimedCallout(DisplayObject& anchor) {
    playSound("sfx_gui_click");
    _statusCallout.disposeAndReset();
    _statusCallout = TextCallout::show(t("battle_pass_claimed"), anchor);
}

// Receipts

void MenuBattlePassScreen::presentReceipt() {
    const std::optional<PassReceipt> receipt = model().presentation();
    // A receipt held back here isn't lost: closing a dialog, finishing a presentation and a change
    // of the manager all lead here again.
    if (!_entered || _presenting || _dialog || _presentation || model().busy() || !receipt ||
        model().reason() == PASS_STORAGE_FAILED)
        return;
    // The chest id is looked at first, so a chest that gave only coins is still opened and its
    // coins don't just fly.
    if (receipt->chestId > 0) {
        openChest(*receipt);
    } else if (isCurrencyReceipt(*receipt)) {
        flyCurrencies(*receipt);
    } else {
        showReceiptAlert(*receipt);
    }
}

void MenuBattlePassScreen::flyCurrencies(const PassReceipt& receipt) {
    const auto tapped = _rewardEffectOrigins.extract(receipt.rewardId);
    _receiptIds = {receipt.rewardId};
    // There is no animation to wait for, so the receipt is acknowledged before its effect. This
    // call can present the next receipt before it returns; the current one stays valid because
    // presentReceipt holds a copy.
    finishPresentation();
    for (const char* currency : {REWARD_COIN, REWARD_GEM}) {
        // A receipt still queued after the acknowledgement may be presented again, so its effect
        // is left out now and doesn't play twice.
        if (const int amount = grantedAmount(receipt, currency); amount > 0 && !model().isQueued(receipt.rewardId))
            bubble(REQUEST_STATS_EFFECT, {.currency = currency,
                                          .amount = amount,
                                          .globalPosition = tapped ? std::optional(tapped.mapped()) : std::nullopt});
    }
}

void MenuBattlePassScreen::openChest(const PassReceipt& receipt) {
    const auto opening = addChild(make<ChestOpenScreen>());
    _presentation = opening;
    _receiptIds = {receipt.rewardId};
    const Ref<AnimatedSkeleton> chest = makeChestArt(receipt.chestId);
    BattlePassView::applyChestGrade(*chest, receipt.rewardTier);
    chest->setPosition(DESIGN_CENTER);
    opening->addChest(chest, receipt.granted, {}, receipt.chestId);
    listen(*opening, CHEST_OPEN_COMPLETE, [this] { finishPresentation(); });
}

void MenuBattlePassScreen::showReceiptAlert(const PassReceipt& receipt) {
    playSound("sfx_gui_event");
    _receiptIds = {receipt.rewardId};
    _presentation = Alert::show({t("battle_pass_received"),
                                 BattlePassView::grantText(receipt.granted),
                                 {{t("battle_pass_continue"), [] { playSound("sfx_gui_click"); }}}});
    // Also when the back key takes it away.
    listen(*_presentation, REMOVED_FROM_STAGE, [this] {
        // Holds presentReceipt back until the delayed finishPresentation clears the flag, even if
        // _presentation has been reset in the meantime, as on an account change.
        _presenting = true;
        after(0, [this] { finishPresentation(); });
    });
}

void MenuBattlePassScreen::finishPresentation() {
    _presentation.disposeAndReset();
    // An acknowledgement may announce a change, which leads through onModelChanged to
    // presentReceipt. The flag keeps the next receipt from opening until the loop is done.
    _presenting = true;
    // The list is emptied as it is taken, so a nested call doesn't acknowledge the same ids again.
    for (const std::int64_t id : std::exchange(_receiptIds, {})) {
        if (_entered && _owner == accountScope())
            model().acknowledgePresentation(id);
    }
    _presenting = false;
    presentReceipt();
}

}  // namespace brannoc
