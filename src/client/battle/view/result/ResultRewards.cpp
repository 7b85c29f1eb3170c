/*
 * Lays out what the player gains: a panel that fades in, medals or war points with the coins
 * below, and a chest or a notice once addChest is called. War points may not be settled when the
 * screen opens, so dots can stand in until showSettledImpact brings the figure, and a tap explains
 * the impact as it stands at that moment. handChestOver gives the chest away to another layer,
 * after which this object no longer refers to it.
 */
#include "client/battle/view/result/ResultRewards.h"

#include <algorithm>

#include "client/battle/view/console/HudArt.h"
#include "client/battle/view/result/KeshMapImpactMessage.h"
#include "client/lang/TextManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/LocalStore.h"
#include "platform/controls/Callout.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Rect PANEL_GRID{80, 0, 220, 120};
constexpr Point PANEL_CENTER{640, 625};
constexpr double PANEL_WIDTH = 640;
constexpr double PANEL_ALPHA = 0.75;
constexpr double PANEL_FADE_SECONDS = 0.5;

constexpr double COLUMN_X = 608;
// The chest's touch area reaches from its centre at 560 to 635, and an indicator 150 wide centred
// on 800 starts at 725, so the two stay apart.
constexpr double COLUMN_X_BESIDE_CHEST = 800;
constexpr double COLUMN_TOP_Y = 600;
constexpr double COLUMN_GAP = 2;
constexpr double INDICATOR_WIDTH = 150;

constexpr int FREE_SLOT = -1;
constexpr Point CHEST_POSITION{560, 610};
constexpr Point CHEST_TOUCH_SIZE{150, 125};
// The chest starts wide and flat and springs to an even scale of 0.5, so it narrows while it grows
// taller.
constexpr Point CHEST_START_SCALE{0.75, 0.25};
constexpr double CHEST_SCALE = 0.5;
constexpr double CHEST_POP_SECONDS = 0.5;
constexpr double CHEST_FLIGHT_SECONDS = 0.7;
constexpr double CHEST_FLIGHT_SCALE = 0.8;
constexpr double FORBIDDEN_SCALE = 0.65;
constexpr Point NOTICE_BOX{250, 28};
constexpr double NOTICE_OVERLAP = 4;

// One entry of -1 is enough: {3, -1, 5} has room. An empty list has no such entry and counts as
// full.
bool hasFreeChestSlot() {
    const std::vector<int> slots = LocalStore::readValue(StoreKey::SavedChests).asInts();
    return std::find(slots.begin(), slots.end(), FREE_SLOT) != slots.end();
}

}  // namespace

ResultRewards::ResultRewards(const BattleOutcome& outcome, std::optional<KeshMapImpact> impact)
    : _impact(std::move(impact)) {
    const auto panel = addChild(make<Image>(keshTexture("outcome_rewards_bg"), PANEL_GRID));
    panel->alignPivot();
    panel->setWidth(PANEL_WIDTH);
    panel->setPosition(PANEL_CENTER);
    panel->setAlpha(0);
    tween(*panel, PANEL_FADE_SECONDS).fadeTo(PANEL_ALPHA);

    Ref<ValueIndicator> first;
    if (outcome.isKeshMapBattle()) {
        // addWarPoints reads _impact, which the initializer list has already filled; the parameter
        // has been moved from by now.
        first = addWarPoints();
    } else {
        first = make<ValueIndicator>("icon_medal", INDICATOR_WIDTH);
        first->setName("result_medals");
        addAmount(first, outcome.addedMedals(), "indicator_desc_medal");
    }
    first->alignPivot();
    // The verdict alone moves the column aside, as the chest or the notice is added by a later
    // call.
    first->setPosition(outcome.verdict() == Verdict::Victory ? COLUMN_X_BESIDE_CHEST : COLUMN_X, COLUMN_TOP_Y);

    const auto coins = make<ValueIndicator>("icon_coin", INDICATOR_WIDTH, COLOR_WHITE, "text_ribbon_bg_yellow");
    coins->setName("result_coins");
    addAmount(coins, outcome.addedCoins(), "indicator_desc_coin");
    coins->alignPivot(HAlign::Center, VAlign::Top);
    // The coins hang from the lower edge of the first indicator, so that one has to be placed
    // before its bounds are read.
    coins->setPosition(first->x(), first->bounds().bottom() + COLUMN_GAP);
}

void ResultRewards::addAmount(const Ref<ValueIndicator>& indicator, int amount, const char* descriptionKey) {
    addChild(indicator);
    indicator->setShowSign(true);
    indicator->updateValue(amount);
    listen(*indicator, SELECT, [anchor = indicator.get(), descriptionKey] { explain(descriptionKey, *anchor); });
}

Ref<ValueIndicator> ResultRewards::addWarPoints() {
    _warPoints = addChild(make<ValueIndicator>("icon_kesh_map_war_point", INDICATOR_WIDTH));
    _warPoints->setName("result_war_points");
    _warPoints->setShowSign(true);
    // A settled impact can be worth 0 points, and that should read as a figure.
    _warPoints->setShowZeroAsDash(false);
    // An absent, failed or duplicate impact shows dots in place of a score; the tap still explains
    // it.
    if (_impact && _impact->success && !_impact->duplicate)
        _warPoints->updateValue(_impact->scoreAdded);
    else
        _warPoints->updateText("...");
    listen(*_warPoints, SELECT, &ResultRewards::explainImpact);
    return _warPoints;
}

void ResultRewards::showSettledImpact(const KeshMapImpact& impact) {
    _impact = impact;
    // An open callout was worded from the earlier impact, so it is closed before its text can
    // disagree with the new figure.
    _impactCallout.disposeAndReset();
    if (_warPoints)
        _warPoints->updateValue(impact.scoreAdded);
}

void ResultRewards::explainImpact() {
    // Closing the previous callout keeps repeated taps from stacking several over the indicator.
    _impactCallout.disposeAndReset();
    if (_warPoints)
        _impactCallout = TextCallout::show(keshMapImpactMessage(_impact), *_warPoints, {.sides = {Side::Top}});
}

void ResultRewards::addChest(const std::vector<WonChest>& chests) {
    // The slots are checked before the chests, so with none free the notice appears whatever the
    // list holds.
    if (!hasFreeChestSlot()) {
        addSlotsFullNotice();
        return;
    }
    // The search runs from the back, so if the user has several entries the last one counts. An id
    // of 0 or less stands for no chest.
    const auto mine = std::find_if(chests.rbegin(), chests.rend(),
                                   [](const WonChest& chest) { return chest.userID == loggedInUserID(); });
    if (mine == chests.rend() || mine->chestID <= 0)
        return;

    _chest = addChild(makeChestArt(mine->chestID));
    _chest->setAnimation("idle", Playback::Loop);
    _chest->setPosition(CHEST_POSITION);
    _chest->setScale(CHEST_START_SCALE.x, CHEST_START_SCALE.y);
    _chest->setAlpha(0);
    tween(*_chest, CHEST_POP_SECONDS).scaleTo(CHEST_SCALE).fadeTo(1).ease(Ease::OutElastic);

    // A transparent quad takes the taps, so the touch area keeps its 150 by 125 while the chest's
    // own scale is still springing.
    _chestButton = addChild(make<Quad>(CHEST_TOUCH_SIZE.x, CHEST_TOUCH_SIZE.y, COLOR_BLACK, 0));
    _chestButton->setName("result_chest");
    _chestButton->setUsesHandCursor(true);
    _chestButton->alignPivot();
    _chestButton->setPosition(CHEST_POSITION);
    listen(*_chestButton, TAPPED, [this] { dispatch(WON_CHEST_TAPPED); });
}

void ResultRewards::addSlotsFullNotice() {
    const auto picture = addChild(make<Image>(keshTexture("chest_forbidden")));
    picture->alignPivot();
    picture->setScale(FORBIDDEN_SCALE);
    picture->setPosition(CHEST_POSITION);

    // The notice is centred under the picture, from x 435 to 685. The picture must be scaled and
    // placed first, because its lower edge sets the top.
    const Rect area(CHEST_POSITION.x - NOTICE_BOX.x / 2, picture->bounds().bottom() - NOTICE_OVERLAP, NOTICE_BOX.x,
                    NOTICE_BOX.y);
    const auto format = TextBoxFormat::body(KeshTheme::FONT_SIZE_REGULAR, KeshTheme::LIGHT_BLUE_TEXT_COLOR);
    addChild(
        make<TextBox>(area, TextManager::getString("chest_slots_full"), format.centered().singleLine().shrinkTo()));
}

void ResultRewards::handChestOver(Sprite& layer) {
    if (!_chest)
        return;
    // The button goes first, so the chest cannot be tapped in flight. Emptying _chest makes a
    // second call return at once.
    _chestButton.disposeAndReset();
    AnimatedSkeleton& chest = *std::exchange(_chest, nullptr);
    // The pop may still be running and would pull the scale against the flight. Stopping it can
    // leave the chest half faded, hence the full alpha on the next line.
    removeTweens(chest);
    chest.setAlpha(1);
    layer.adoptInPlace(chest);

    const Point target = localTo(layer, DESIGN_CENTER);
    // Each axis has its own easing, which bends the path: x moves off quickly and slows down,
    // while y first draws back and then speeds up.
    tween(chest, CHEST_FLIGHT_SECONDS).scaleTo(CHEST_FLIGHT_SCALE).ease(Ease::In);
    tween(chest, CHEST_FLIGHT_SECONDS).xTo(target.x).ease(Ease::Out);
    tween(chest, CHEST_FLIGHT_SECONDS).yTo(target.y).ease(Ease::InBack);
}

}  // namespace brannoc
