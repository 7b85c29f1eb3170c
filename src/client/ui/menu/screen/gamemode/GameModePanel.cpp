/*
 * Builds one panel of the mode chooser and changes its look with the selection. The art and the
 * texts lie on an inner card, while the battle button or the countdown is added to the panel
 * itself, beside the card. A tap on the card is passed on as TRIGGERED, and the owner answers by
 * calling setSelected, which unfolds the button; the button then sends the search request for the
 * panel's mode up the display tree. A preview has a countdown and no button, so the methods test
 * which of the two exists.
 */
#include "client/ui/menu/screen/gamemode/GameModePanel.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/stage/Assets.h"
#include "client/stage/SearchData.h"
#include "client/ui/menu/screen/battle/BattleIcon.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double MIDDLE = GameModePanel::WIDTH / 2;
constexpr Rect TITLE_AREA{16, 12, GameModePanel::WIDTH - 32, 50};
constexpr Point ART_CENTER{MIDDLE, 166};
constexpr Rect DESCRIPTION_AREA{16, 278, GameModePanel::WIDTH - 32, 74};
constexpr double PREVIEW_ALPHA = 0.45;

constexpr double FOOTER_Y = 372;
constexpr double FOOTER_HEIGHT = 66;
constexpr Point TIMER_ICON_CENTER{MIDDLE - 70, FOOTER_Y + 24};
constexpr Rect COUNTDOWN_AREA{MIDDLE - 48, FOOTER_Y + 5, 150, 38};

constexpr double ICON_FPS = 30;
constexpr double UNFOLD_SECONDS = 0.2;

}  // namespace

void GameModePanel::initialize() {
    // One key serves as the panel's name, the key of its title and the name of its art texture, so
    // a mode needs both a text and a picture under it.
    const std::string key = concat("game_mode_", wireName(_entry.mode));
    setName(key);

    const auto card = addChild(make<Sprite>());
    // Touches on the card's pictures and texts count as touches on the card, so one listener is
    // enough.
    card->setTouchGroup(true);
    _background = card->addChild(make<Image>(keshTexture("game_mode_panel_up")));
    _title = card->addChild(make<TextBox>(TITLE_AREA, TextManager::getString(key),
                                          TextBoxFormat::title(36).centered().singleLine().shrinkTo(18)));
    const auto art = card->addChild(make<Image>(keshTexture(key)));
    _frame = card->addChild(make<Image>(keshTexture("game_mode_panel_frame_up")));
    // With the pivot in the middle, art and frame share one centre even if their sizes differ.
    for (Image* image : {art.get(), _frame.get()}) {
        image->alignPivot();
        image->setPosition(ART_CENTER);
    }
    card->addChild(make<TextBox>(
        DESCRIPTION_AREA,
        TextManager::getString(_entry.isPreview ? "next" : concat("game_mode_desc_", wireName(_entry.mode))),
        TextBoxFormat::body(18).centered().shrinkTo(12)));

    if (_entry.isPreview) {
        // Only the card fades. The countdown is a child of the panel, so it stays at full
        // strength.
        card->setAlpha(PREVIEW_ALPHA);
        addCountdown();
    } else {
        card->setUsesHandCursor(true);
        listen(*card, TAPPED, [this] { dispatch(TRIGGERED); });
        addBattleButton();
    }
    // Sets the colour of the title and hides the new battle button, so it must follow the code
    // that makes them.
    setSelected(false);
}

void GameModePanel::addCountdown() {
    const auto icon = addChild(make<Image>(keshTexture("icon_timer_simple")));
    icon->alignPivot();
    icon->setPosition(TIMER_ICON_CENTER);
    _countdown = addChild(make<TextBox>(
        COUNTDOWN_AREA, "",
        TextBoxFormat::title(26, KeshTheme::LIGHT_BLUE_TEXT_COLOR).leftToRight().aligned(HAlign::Left).singleLine()));
}

void GameModePanel::addBattleButton() {
    _battleButton = addChild(make<Button>(TextManager::getString("title_battle"), styles::CALL_TO_ACTION_BUTTON));
    _battleButton->setName("mode_battle_btn");
    _battleButton->setIcon(make<BattleIcon>(ICON_FPS));
    _battleButton->setY(FOOTER_Y);
    _battleButton->setHeight(FOOTER_HEIGHT);
    listen(*_battleButton, TRIGGERED, [this] {
        playSound("sfx_gui_select");
        bubble(CHANGE_SCENE, searchRequest({.mode = _entry.mode}));
    });
}

void GameModePanel::setSelected(bool selected) {
    _background->setTexture(keshTexture(selected ? "game_mode_panel_down" : "game_mode_panel_up"));
    _frame->setTexture(keshTexture(selected ? "game_mode_panel_frame_down" : "game_mode_panel_frame_up"));
    _title->setColor(selected ? COLOR_WHITE : KeshTheme::LIGHT_BLUE_TEXT_COLOR);
    // A preview has no button, and its change of look ends here.
    if (!_battleButton) {
        return;
    }
    // A tween left from an earlier selection would go on setting the width, against the new one or
    // on a hidden button.
    removeTweens(*_battleButton);
    _battleButton->setVisible(selected);
    if (!selected) {
        return;
    }
    const auto unfold = [this](double width) {
        _battleButton->setWidth(width);
        _battleButton->setX(MIDDLE - width / 2);
    };
    // The button starts at half the panel's width, 135 at x 67.5, and grows from the centre to 270
    // at x 0. Setting the start here keeps the old full width from showing before the tween's
    // first step.
    unfold(MIDDLE);
    tween(*_battleButton, UNFOLD_SECONDS).value(MIDDLE, WIDTH, unfold).ease(Ease::Out);
    // The cast holds because addBattleButton gives the button a BattleIcon; another kind of icon
    // there would break it.
    static_cast<BattleIcon*>(_battleButton->icon())->clash();
    _battleButton->setEnabled(Hub::isConnected());
}

void GameModePanel::updateRemainingTime(int seconds) {
    if (_countdown) {
        // The screen's counter runs on below zero, and the text stays at zero.
        _countdown->setText(StringUtil::formatSecondsToHHMMSS(std::max(0, seconds)));
    }
}

}  // namespace brannoc
