/*
 * Plays a short timed sequence over a backdrop: a card pops up at its former level, the new level
 * is typed above it, the grown figures follow row by row, and a hint to tap closes the show.
 * `initialize` builds everything at once, and the order on screen comes from the tween delays
 * alone. `addRows` hands its row count to `addHint`, so the hint starts one interval after the
 * last row. The backdrop takes the tap, which is why the pieces laid over it are made untouchable.
 */
#include "client/ui/menu/reward/CartridgeUpgradeScreen.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/stage/SceneEvent.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/Sparkles.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/cartridge/CardStats.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/reward/Backdrop.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double STEP_SECONDS = 0.1;
constexpr double ARMING_SECONDS = 0.2;
constexpr double CONTENT_TOP = 230;
constexpr double CARD_CENTER_X = 672;
constexpr double CARD_START_SCALE = 0.68;
constexpr double CARD_PEAK_SCALE = 1.02;
constexpr double CARD_SCALE = 0.95;

constexpr Rect LEVEL_AREA{CARD_CENTER_X - 250, 150, 500, 64};
constexpr double LEVEL_DROP = 10;
constexpr double LEVEL_DELAY = 0.05;
constexpr int LEVEL_LETTER_MS = 25;
constexpr int LEVEL_SIZE = 48;
// The colour of every figure that the upgrade brings.
constexpr Color NEW_LEVEL_COLOR = 0x7AFE4D;
constexpr double ARROW_SCALE = 1.6;
constexpr double ARROW_GAP = 14;
constexpr double ARROW_BOB_SECONDS = 0.4;
constexpr double ARROW_BOB_HEIGHT = 6;

constexpr double ROWS_LEFT = 810;
constexpr double ROW_WIDTH = 300;
constexpr double ROW_SCALE = 1.25;
constexpr double ROW_STEP = 62 * ROW_SCALE;
constexpr double FIRST_ROW_DELAY = 0.12;
constexpr double ROW_INTERVAL = 0.4;
constexpr double ROW_FADE_SECONDS = 0.08;
constexpr double ROW_PULSE = 1.5;

// Under the card and its rows, once the last row is in: the screen waits for a tap.
constexpr double HINT_TOP = CONTENT_TOP + Cartridge::HEIGHT * CARD_SCALE + 36;
constexpr double HINT_LEFT = CARD_CENTER_X - Cartridge::WIDTH * CARD_SCALE / 2;
// Runs from the card's left edge at its final scale to the right edge of the rows, 810 + 300 *
// 1.25 = 1185, so the hint is centred under both together.
constexpr Rect HINT_AREA{HINT_LEFT, HINT_TOP, ROWS_LEFT + ROW_WIDTH* ROW_SCALE - HINT_LEFT, 40};
constexpr double HINT_FADE_SECONDS = 0.25;
constexpr int HINT_SIZE = 28;

constexpr Rect SPARKLE_AREA{0, -36, DESIGN_WIDTH, DESIGN_HEIGHT * 0.6};
constexpr Shower SPARKLES{.config = "sparkle_up",
                          .textures = "particle_upgrade_",
                          .fallback = "particle_spark",
                          .particles = 50,
                          .perSecond = 20};

}  // namespace

CartridgeUpgradeScreen::CartridgeUpgradeScreen(std::string cartridgeId, int newLevel)
    : _cartridgeId(std::move(cartridgeId)), _newLevel(newLevel) {}

void CartridgeUpgradeScreen::initialize() {
    Backdrop& backdrop = *addChild(make<Backdrop>(STEP_SECONDS));
    // Taps count only after the arming time. The backdrop is cancelled before the events go out,
    // and CLOSE goes last, so nothing here touches the screen after a listener has reacted to it.
    backdrop.armAfter(ARMING_SECONDS, [this, &backdrop] {
        backdrop.cancelAll();
        bubble(TUTORIAL_CARTRIDGE_UPGRADE_CLOSE);
        dispatch(CLOSE);
    });
    showShower(*this, SPARKLE_AREA, SPARKLES);
    if (const battle::CardDefinition* card = gameConfig().findCard(_cartridgeId)) {
        addCard(*card);
        addLevelText();
        addHint(addRows(*card));
    }
    // Bubbling events climb through the parents, so they wait until the screen is on the stage.
    // This stands outside the card lookup and therefore also runs for an unknown id.
    listenOnce(*this, ADDED_TO_STAGE, [this] {
        bubble(TUTORIAL_CARTRIDGE_UPGRADE_OPEN);
        bubble(MISSION_REPORT, {.category = MissionCategory::UpgradeCard, .key = _cartridgeId});
    });
}

void CartridgeUpgradeScreen::addCard(const battle::CardDefinition& card) {
    const auto view = addChild(make<Cartridge>(CardData{.id = card.id, .rarity = card.rarity, .level = formerLevel()}));
    view->setTouchable(false);
    view->alignPivot();
    // The pivot stays put while the scale changes. Half the height at the final scale puts the
    // settled card's top edge on CONTENT_TOP, level with the first row.
    view->setPosition(CARD_CENTER_X, CONTENT_TOP + Cartridge::HEIGHT * CARD_SCALE / 2);
    view->setScale(CARD_START_SCALE);
    view->setAlpha(0);
    // Two steps: 0.1 s to fade in and grow from 0.68 to 1.02, then, after a pause of 0.1 s,
    // another 0.1 s to settle at 0.95.
    const Tween grow = tween(*view, STEP_SECONDS).fadeTo(1).scaleTo(CARD_PEAK_SCALE).ease(Ease::Out);
    grow.then(STEP_SECONDS).delay(STEP_SECONDS).scaleTo(CARD_SCALE).ease(Ease::OutBack);
}

void CartridgeUpgradeScreen::addLevelText() {
    const std::string newLevel = concat(TextManager::getString("level"), " ", _newLevel);
    const TextBoxFormat format = TextBoxFormat::title(LEVEL_SIZE, NEW_LEVEL_COLOR).centered().singleLine();
    TextBox& text = *addChild(make<TextBox>(LEVEL_AREA.translated({0, -LEVEL_DROP}), "", format));
    text.setTouchable(false);
    text.setAlpha(0);
    // The box starts empty and types its text once the delay is over. By then this method has
    // returned, so the string is captured by value, while the box lives on as a child of the
    // screen.
    tween(text, STEP_SECONDS).delay(LEVEL_DELAY).fadeTo(1).yTo(LEVEL_AREA.y).ease(Ease::Out).onStart([&text, newLevel] {
        text.tweenString(newLevel, {.frameDelayMs = LEVEL_LETTER_MS});
    });
    // The visible box is still empty and its area is wider than the text, so a throwaway box with
    // the same text and format gives the width to place the arrow by.
    addLevelArrow(make<TextBox>(newLevel, format)->width());
}

void CartridgeUpgradeScreen::addLevelArrow(double textWidth) {
    // The card below still reads its old level: the arrow before the new one, the one that marks a card ready for
    // its upgrade, says that this is the level that it goes up to.
    Image& arrow = *addChild(make<Image>(keshTexture("cartridge_progress_arrow")));
    arrow.setTouchable(false);
    arrow.alignPivot();
    arrow.setScale(ARROW_SCALE);
    // Measured after scaling, so the width is the one seen on screen. With a text 180 wide and an
    // arrow 40 wide, the reach is 90 + 14 + 20 = 124: the arrow's centre is at x 548, or at 796
    // where the reading runs from right to left.
    const double reach = textWidth / 2 + ARROW_GAP + arrow.width() / 2;
    arrow.setPosition(CARD_CENTER_X + (isRightToLeft() ? reach : -reach), LEVEL_AREA.center().y);
    arrow.setAlpha(0);
    // The bobbing starts from the arrow's resting height once the fade is done, and goes on for as
    // long as the arrow is there.
    tween(arrow, STEP_SECONDS).delay(LEVEL_DELAY).fadeTo(1).ease(Ease::Out).onComplete([&arrow] {
        tween(arrow, ARROW_BOB_SECONDS).yTo(arrow.y() - ARROW_BOB_HEIGHT).ease(Ease::InOut).forever().reverse();
    });
}

int CartridgeUpgradeScreen::addRows(const battle::CardDefinition& card) {
    int index = 0;
    // Starts from the former level, so `current` is the figure before the upgrade and `next` the
    // one that it brings.
    for (const CardStat& stat : upgradeStats(card.properties, formerLevel(), gameConfig().upgrades())) {
        // Only the speed of aiming borrows another's icon here; a missing icon is the row's to stand in for.
        const std::string icon =
            stat.property == "aimingMoveAmount" ? "prop_icon_speed" : concat("prop_icon_", stat.property);
        CatalogItem& row = *addChild(
            CatalogItem::createChangeItem(icon, stat.current, stat.next, TextManager::getString(stat.descriptionKey)));
        row.setTouchable(false);
        row.setWidth(ROW_WIDTH);
        row.setScale(ROW_SCALE);
        row.setPosition(ROWS_LEFT, CONTENT_TOP + index * ROW_STEP);
        row.setAlpha(0);
        const Tween fade = tween(row, ROW_FADE_SECONDS).fadeTo(1).ease(Ease::Out);
        // The index moves on only here, after the position has used it. Rows start at 0.12 s, 0.52
        // s, 0.92 s and so on, and each reveals its text when its own fade begins.
        fade.delay(FIRST_ROW_DELAY + ROW_INTERVAL * index++).onStart([&row] { row.revealText(ROW_PULSE); });
    }
    return index;
}

void CartridgeUpgradeScreen::addHint(int rows) {
    TextBox& hint = *addChild(make<TextBox>(HINT_AREA, TextManager::getString("tap_continue"),
                                            TextBoxFormat::title(HINT_SIZE).centered().singleLine().shrinkTo(16)));
    hint.setTouchable(false);
    hint.setAlpha(0);
    // Takes the slot of the row after the last: with three rows it starts at 0.12 + 0.4 * 3 = 1.32
    // s, and with none at 0.12 s.
    tween(hint, HINT_FADE_SECONDS).delay(FIRST_ROW_DELAY + ROW_INTERVAL * rows).fadeTo(1).ease(Ease::Out);
}

int CartridgeUpgradeScreen::formerLevel() const {
    // Level 5 gives 4; a new level of 1 or less gives 0, never a negative level.
    return _newLevel > 0 ? _newLevel - 1 : 0;
}

}  // namespace brannoc
