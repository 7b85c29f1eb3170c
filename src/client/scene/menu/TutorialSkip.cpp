#include "client/scene/menu/TutorialSkip.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/scene/tutorial/TutorialGuide.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/RecordTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/reward/CartridgeUpgradeScreen.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/menu/screen/battle/buttons/SideButtonColumn.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <optional>

namespace brannoc {
namespace {

/// From the top right corner of the visible area to the button's top left one: just under the top bars.
constexpr Point BUTTON_OFFSET{-210, 80};
constexpr double BUTTON_WIDTH = 180;
constexpr double BUTTON_GAP = 12;
/// Pointers come and go, and the screen may change its size.
constexpr double PLACING_MS = 250;

/// A reward that fills the screen is the player's to look at: the way out of the lessons waits until it has gone.
bool showsReward() {
    return stage().findChild<ChestOpenScreen>() || stage().findChild<RewardScreen>() ||
           stage().findChild<CartridgeUpgradeScreen>();
}

}  // namespace

void TutorialSkip::scheduleButton(const std::string& stepToken) {
    if (stepToken.empty() || stepToken == _stepToken) {
        return;
    }
    clearButton();
    _stepToken = stepToken;
    _reveal = delayCall(REVEAL_SECONDS, [this] { reveal(); });
}

void TutorialSkip::clearButton() {
    _reveal.cancel();
    _placing.cancel();
    _stepToken.clear();
    _button.disposeAndReset();
}

Ref<Button> TutorialSkip::makeButton(std::function<void()> skip) {
    const auto button = make<Button>(TextManager::getString("skip_tutorial"), styles::SIMPLE_GRAY_BUTTON);
    button->setName(BUTTON_NAME);
    button->setWidth(BUTTON_WIDTH);
    button->listen(*button, TRIGGERED, [skip = std::move(skip)] {
        playSound("sfx_gui_click");
        Alert::show({.title = TextManager::getString("skip_tutorial_title"),
                     .message = TextManager::getString("skip_tutorial_warning"),
                     .buttons = {{TextManager::getString("skip_tutorial_confirm"), skip, styles::DANGER_BUTTON},
                                 {TextManager::getString("skip_tutorial_cancel")}}});
    });
    return button;
}

void TutorialSkip::reveal() {
    _button = menu().addChild(makeButton(guarded([this] { skip(); })));
    placeButton();
    _placing = every(PLACING_MS, [this] { placeButton(); });
}

// Along the top, leftwards past whatever the tutorial shows there, for a tap on what its hand points at must not
// offer to skip it; nor may it hide the title of the chest's rewards or a button of the lobby's side.
void TutorialSkip::placeButton() {
    if (!_button)
        return;
    _button->setVisible(!showsReward());
    const Rect visible = visibleCanvas();
    const TutorialGuide* const guide = stage().findChild<TutorialGuide>();
    std::vector<Rect> shown = guide ? guide->shownBounds(menu()) : std::vector<Rect>();
    const DisplayObject* const title =
        stage().findChildIf([](DisplayObject& each) { return each.name() == ChestOpenScreen::TITLE_NAME; });
    if (title && title->isVisible())
        shown.push_back(title->boundsIn(menu()));
    // Nor over the lobby's own buttons down the right side, whose first one stands just where the button would.
    const SideButtonColumn* const side = menu().findChild<SideButtonColumn>();
    if (side && side->isVisible() && side->isOnStage())
        shown.push_back(side->boundsIn(menu()));
    const auto clearSpot = [&](Point corner) -> std::optional<Point> {
        Rect place(corner.x, corner.y, _button->width(), _button->height());
        for (bool moved = true; moved && place.x > visible.center().x;) {
            moved = false;
            for (const Rect& each : shown) {
                if (place.intersects(each)) {
                    place.x = each.x - BUTTON_GAP - place.width;
                    moved = true;
                }
            }
        }
        return place.x > visible.center().x ? std::optional(place.topLeft()) : std::nullopt;
    };
    const Point corner = Point(visible.right(), visible.y) + BUTTON_OFFSET;
    // Failing that, the same place on the left, if nothing is shown there.
    const Point farCorner(visible.x - BUTTON_OFFSET.x - _button->width(), corner.y);
    const Rect far(farCorner.x, farCorner.y, _button->width(), _button->height());
    const bool farIsClear = std::ranges::none_of(shown, [&far](const Rect& each) { return far.intersects(each); });
    _button->setPosition(clearSpot(corner).value_or(farIsClear ? farCorner : corner));
}

void TutorialSkip::skip() {
    clearButton();
    menu().dispatch(SKIP_ALL_TUTORIALS);
    RecordTraffic::instance().requestTutorialSetFinished();
}

}  // namespace brannoc
