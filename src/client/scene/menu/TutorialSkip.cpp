#include "client/scene/menu/TutorialSkip.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/scene/tutorial/TutorialGuide.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/reward/CartridgeUpgradeScreen.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace brannoc {
namespace {

/// From the top right corner of the visible area to the button's top left one: over the end of the top bar, which takes
/// no touches while a lesson is shown, and above all that the lobby's screens lay out below the bar. In a right-to-left
/// language too, for the screens' cards stand close below the top left corner there.
constexpr Point BUTTON_OFFSET{-195, 15};
constexpr double BUTTON_WIDTH = 180;
/// Low enough to end above the cards and tabs that the screens lay out below the top bar.
constexpr double BUTTON_HEIGHT = 54;
constexpr double BUTTON_GAP = 12;
/// A lesson's hands come and go, and the screen may change its size.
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
    const auto button = make<Button>(TextManager::getString("skip_tutorial"), styles::QUIET_BUTTON);
    button->setName(BUTTON_NAME);
    button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->listen(*button, TRIGGERED, [skip = std::move(skip)] {
        playSound("sfx_gui_click");
        Alert::show({.title = TextManager::getString("skip_tutorial_title"),
                     .message = TextManager::getString("skip_tutorial_warning"),
                     .buttons = {{TextManager::getString("skip_tutorial_confirm"), skip, styles::DANGER_BUTTON},
                                 {TextManager::getString("skip_tutorial_cancel")}}});
    });
    return button;
}

// A panel that covers the screen, such as the choice of a name, stays above it: the way out of the lessons is not one
// of its controls.
void TutorialSkip::reveal() {
    const std::vector<DisplayObject*> shown = menu().children();
    const auto panel =
        std::ranges::find_if(shown, [](DisplayObject* each) { return dynamic_cast<PanelScreen*>(each) != nullptr; });
    const Ref<Button> button = makeButton(guarded([this] { skip(); }));
    _button = panel == shown.end() ? menu().addChild(button)
                                   : menu().addChildAt(button, static_cast<int>(panel - shown.begin()));
    placeButton();
    _placing = every(PLACING_MS, [this] { placeButton(); });
}

void TutorialSkip::placeButton() {
    if (!_button)
        return;
    _button->setVisible(!showsReward());
    const Rect visible = visibleCanvas();
    Point corner = Point(visible.right(), visible.y) + BUTTON_OFFSET;
    // Nor does it lie over a lesson's hand: it stands below the hand, for beside it, it would reach over the hangar's
    // buttons on a narrow screen.
    const TutorialGuide* const guide = stage().findChild<TutorialGuide>();
    const std::optional<Rect> hand = guide ? guide->pointersReach(menu()) : std::nullopt;
    if (hand && hand->intersects({corner.x, corner.y, _button->width(), _button->height()}))
        corner.y = hand->bottom() + BUTTON_GAP;
    _button->setPosition(corner);
}

void TutorialSkip::skip() {
    clearButton();
    menu().dispatch(SKIP_ALL_TUTORIALS);
    RecordTraffic::instance().requestTutorialSetFinished();
}

}  // namespace brannoc
