/*
 * Gives the side buttons their shared behaviour: the tap with its sound, the tinted icon with a
 * badge, the presence in the column and the tutorial lock. A subclass picks one of two styles by
 * its constructor, and `initialize` tells them apart by whether `_offerIcon` is empty.
 */
#include "client/ui/menu/screen/battle/buttons/SideButton.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Callout.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

/// In the order of `Tint`.
constexpr Color SECONDARY_ICON_TINTS[] = {0x888888, 0x65C4E5, 0x75D83B, 0xFFE24A};

}  // namespace

bool isTutorialFinished() {
    return Save::isTutorialPassed(TUTORIAL_BATTLE_4);
}

SideButton::SideButton(std::string name, std::string iconPrefix)
    : MenuButton(styles::SIMPLE_NEON_BUTTON), _iconPrefix(std::move(iconPrefix)) {
    setName(std::move(name));
}

SideButton::SideButton(std::string name, OfferIcon icon) : _offerIcon(std::move(icon.texture)) {
    setName(std::move(name));
}

void SideButton::initialize() {
    MenuButton::initialize();
    if (!_offerIcon.empty()) {
        setStateSkins("special_offer_button_up", "special_offer_button_down", "special_offer_button_disabled");
        setIcon(_offerIcon);
    }
    listen(*this, TRIGGERED, [this] {
        playSound("sfx_gui_select");
        onTap();
    });
}

// For neon buttons, as an offer button has no prefix. One white texture serves all tints:
// "icon_todo_" with `Tint::Green`, index 2, gives "icon_todo_white" in 0x75D83B.
void SideButton::setLook(Tint tint, Notice notice) {
    setIcon(_iconPrefix + "white", SECONDARY_ICON_TINTS[static_cast<int>(tint)]);
    setNoticeBadge(notice);
}

void SideButton::setPresent(bool present) {
    // Dispatched on a real change alone, so repeated refreshes do not make the column stack again.
    if (present != isVisible()) {
        setVisible(present);
        dispatch(CHANGE);
    }
}

bool SideButton::requireTutorial() {
    if (!isTutorialFinished()) {
        TextCallout::show(TextManager::getString("unlocks_after_tutorial"), *this);
    }
    return isTutorialFinished();
}

}  // namespace brannoc
