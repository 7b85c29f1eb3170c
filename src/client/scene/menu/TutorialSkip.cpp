#include "client/scene/menu/TutorialSkip.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/server/ServerManager.h"
#include "client/server/traffic/RecordTraffic.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

/// From the top right corner of the visible area to the button's top left one: just under the top bars.
constexpr Point BUTTON_OFFSET{-210, 80};
constexpr double BUTTON_WIDTH = 180;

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
    _stepToken.clear();
    _button.disposeAndReset();
}

void TutorialSkip::reveal() {
    _button = menu().addChild(make<Button>(TextManager::getString("skip_tutorial"), styles::SIMPLE_GRAY_BUTTON));
    _button->setName("skip_tutorial_btn");
    _button->setWidth(BUTTON_WIDTH);
    placeButton();
    listen(*_button, TRIGGERED, &TutorialSkip::askToSkip);
    listen(stage(), STAGE_RESIZED, &TutorialSkip::placeButton);
}

void TutorialSkip::placeButton() {
    if (_button) {
        _button->setPosition(Point(visibleCanvas().right(), visibleCanvas().y) + BUTTON_OFFSET);
    }
}

void TutorialSkip::askToSkip() {
    playSound("sfx_gui_click");
    Alert::show({.title = TextManager::getString("skip_tutorial_title"),
                 .message = TextManager::getString("skip_tutorial_warning"),
                 .buttons = {{TextManager::getString("skip_tutorial_confirm"), guarded([this] { skip(); }),
                              styles::DANGER_BUTTON},
                             {TextManager::getString("skip_tutorial_cancel")}}});
}

void TutorialSkip::skip() {
    clearButton();
    menu().dispatch(SKIP_ALL_TUTORIALS);
    ServerManager::instance().records().requestTutorialSetFinished();
}

}  // namespace brannoc
