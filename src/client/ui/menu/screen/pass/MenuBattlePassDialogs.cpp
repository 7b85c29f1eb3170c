// The dialogs that the battle pass screen opens. At most one is open, and receipts wait for it.

#include "client/manager/AudioManager.h"
#include "client/manager/pass/BattlePassManager.h"
#include "client/ui/menu/screen/pass/BattlePassChoice.h"
#include "client/ui/menu/screen/pass/BattlePassDialog.h"
#include "client/ui/menu/screen/pass/MenuBattlePassScreen.h"
#include "client/ui/menu/screen/pass/PassTexts.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Calendar.h"

namespace brannoc {
namespace {

using BattlePassView::t;

BattlePassManager& model() {
    return BattlePassManager::instance();
}

std::string describe(const PassSeason& entry) {
    const DateTime start = localDateTime(entry.startsAt);
    const std::string text =
        t("battle_pass_archive_season",
          {{"date", concat(start.year, "/", start.month, "/", start.day)}, {"tier", entry.earnedTier}});
    // The season's number leads only when it is positive; otherwise the date and tier stand alone.
    return entry.seasonNumber > 0
               ? concat(t("battle_pass_season", {{"season", entry.seasonNumber}}), StringUtil::partSeparator(), text)
               : text;
}

}  // namespace

BattlePassDialog& MenuBattlePassScreen::openDialog(Ref<BattlePassDialog> dialog) {
    adoptDialog(*dialog);
    listen(*dialog, SCROLL, [this] { _statusCallout.disposeAndReset(); });
    dialog->show();
    return *dialog;
}

void MenuBattlePassScreen::adoptDialog(DisplayObject& dialog) {
    // Closing the old dialog schedules a presentReceipt for later. By then the new dialog is in
    // _dialog, so that call shows nothing and receipts go on waiting.
    closeDialog();
    _dialog = &dialog;
    listen(dialog, CLOSE, &MenuBattlePassScreen::closeDialog);
    // The delay lets closeDialog finish: presentReceipt gives up while _dialog is set, and it may
    // still be set when the removal is announced.
    listen(dialog, REMOVED_FROM_STAGE, [this] { after(0, [this] { presentReceipt(); }); });
}

void MenuBattlePassScreen::closeDialog() {
    _statusCallout.disposeAndReset();
    _dialog.disposeAndReset();
}

void MenuBattlePassScreen::showArchive() {
    BattlePassDialog& dialog = openDialog(make<BattlePassDialog>("battle_pass_previous"));
    const auto offer = [&](std::string label, std::int64_t seasonId) {
        dialog.addButton(std::move(label), [this, seasonId](Button&) {
            playSound("sfx_gui_select");
            // Closed first, so that a change set off by the selection doesn't meet a dialog of the
            // season being left.
            closeDialog();
            model().selectSeason(seasonId);
        });
    };
    // Id 0 asks selectSeason for the active season, whatever its real id is.
    offer(t("battle_pass_active_season"), 0);
    for (const PassSeason& entry : model().archive())
        offer(describe(entry), entry.seasonId);
}

void MenuBattlePassScreen::showLaneList(int tier, PassTrack track) {
    playSound("sfx_gui_select");
    BattlePassDialog& dialog = openDialog(make<BattlePassDialog>("battle_pass_rewards"));
    // Tiers count from 1 and the road from 0, so tier 7 is road[6]; at() throws for a tier outside
    // the road. The caller must have made sure that there is a season, as showReward does with
    // isLive.
    for (int index = 0;
         const RewardItem& reward : model().season()->road.at(static_cast<std::size_t>(tier - 1)).lane(track)) {
        dialog.addButton(BattlePassView::rewardName(reward),
                         [this, place = PassPlace{tier, track, index++}](Button& button) {
                             // wholeLane stays false, so this is handled as a tap on a single
                             // reward. A direct claim made here leaves the list open, and its
                             // receipt waits until the list is closed.
                             showReward({place, &button});
                         });
    }
}

void MenuBattlePassScreen::showRewardDetails(PassPlace place) {
    // Asked again because a callout's button also leads here, and the account or season may have
    // changed since the callout opened.
    if (!isLive())
        return;
    playSound("sfx_gui_select");
    const RewardItem& reward = pass::rewardAt(place);
    if (reward.type == RewardItem::Type::Choice) {
        const auto choice = make<BattlePassChoice>(place, std::bind_front(&MenuBattlePassScreen::claimReward, this));
        adoptDialog(*choice);
        popUps().add(choice, {.centered = false, .overlay = makeOverlay(0)});
        return;
    }
    BattlePassDialog& dialog = openDialog(make<BattlePassDialog>("battle_pass_rewards"));
    dialog.addText(BattlePassView::rewardName(reward));
    if (reward.type == RewardItem::Type::Chest)
        dialog.addText(BattlePassView::chestDetails(reward.chestId, model().season()->chestPreview(reward), true));

    const RewardStatus status = pass::statusAt(place);
    if (status == RewardStatus::Claimable) {
        // The part is copied, so the button claims what the dialog showed. claimReward reads the
        // button's position before closeDialog disposes of it, and a refused claim leaves the
        // dialog open.
        const auto claim = [this, part = *model().part(place)](Button& button) {
            if (claimReward(part, "", &button))
                closeDialog();
        };
        dialog.addButton(t("battle_pass_claim"), claim).setEnabled(!model().busy());
    } else {
        dialog.addStatus(status, [this, status, hint = pass::hintAt(place)](Button& button) {
            playSound(status == RewardStatus::Locked ? "sfx_gui_lock" : "sfx_gui_click");
            showStatusCallout(hint, button);
        });
    }
}

}  // namespace brannoc
