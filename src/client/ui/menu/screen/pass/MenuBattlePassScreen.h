#pragma once

/// The battle pass: it shows the manager's season, turns taps on rewards into claims or explanations, and presents the
/// receipts one at a time.

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/screen/pass/BattlePassRoad.h"

namespace brannoc {

class BattlePassChoice;
class BattlePassDialog;
class BattlePassHeader;
class Callout;
class Image;
struct PassReceipt;

class MenuBattlePassScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;

private:
    void setUp() override;
    void onDispose() override;
    void buildFooter();
    void hide();

    void onModelChanged();
    void renderAll();
    void renderTiming();
    /// A season is shown, and belongs to the account that is signed in.
    bool isLive() const;

    void showReward(const PassTap& tap);
    bool claimReward(const PassPart& part, const std::string& optionId, DisplayObject* anchor);
    void showStatusCallout(std::string message, DisplayObject& anchor, std::function<void()> showDetails = {});
    void showClaimedCallout(DisplayObject& anchor);

    // The dialogs, in MenuBattlePassDialogs.cpp.
    BattlePassDialog& openDialog(Ref<BattlePassDialog> dialog);
    void adoptDialog(DisplayObject& dialog);
    void closeDialog();
    void showArchive();
    void showLaneList(int tier, PassTrack track);
    void showRewardDetails(PassPlace place);

    void presentReceipt();
    void flyCurrencies(const PassReceipt& receipt);
    void openChest(const PassReceipt& receipt);
    void showReceiptAlert(const PassReceipt& receipt);
    /// Acknowledges the receipts held for the presentation that ended, unless the account changed meanwhile.
    void finishPresentation();

    Ref<BattlePassHeader> _header;
    Ref<BattlePassRoad> _road;
    Ref<Image> _footerBand;
    Ref<LayoutGroup> _footer;
    Ref<Button> _back;
    Ref<Button> _missionsButton;
    Ref<Button> _previous;
    Ref<TextBox> _message;

    Weak<Callout> _statusCallout;
    /// A BattlePassDialog or the BattlePassChoice.
    Weak<DisplayObject> _dialog;
    /// The alert or the chest that shows a receipt.
    Weak<DisplayObject> _presentation;
    /// The ids of the receipt on screen, forgotten when the screen hides or the account changes.
    std::vector<std::int64_t> _receiptIds;
    /// Where on the stage each reward was tapped, by its id.
    std::map<std::int64_t, Point> _rewardEffectOrigins;
    Rect _laidOutFor;
    std::string _owner;
    std::int64_t _viewSeason = 0;
    bool _entered = false;
    /// An acknowledgement raises the manager's change, which must not present the next receipt yet.
    bool _presenting = false;
};

}  // namespace brannoc
