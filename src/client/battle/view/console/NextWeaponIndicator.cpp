/*
 * Shows one weapon icon, centred on the origin, under a caption that is placed once, at
 * construction.
 */
#include "client/battle/view/console/NextWeaponIndicator.h"

#include "client/battle/view/console/ConsoleEvents.h"
#include "client/battle/view/console/HudArt.h"
#include "client/lang/TextManager.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/ImageButton.h"

namespace brannoc {
namespace {

constexpr int CAPTION_SIZE = 18;
constexpr double CAPTION_HEIGHT = 26;

}  // namespace

NextWeaponIndicator::NextWeaponIndicator() : _icon(addChild(make<ImageButton>(Texture()))) {
    _icon->setScaleWhenDown(1);
    showWeapon(NO_WEAPON_CHOSEN);

    // The icon needs its picture before this, since the caption stands on its top edge: an icon 60
    // high reaches up to -30, and the caption spans -56 to -30.
    const Rect area(-LAYOUT_WIDTH / 2, _icon->bounds().y - CAPTION_HEIGHT, LAYOUT_WIDTH, CAPTION_HEIGHT);
    addChild(make<TextBox>(area, TextManager::getString("next"),
                           TextBoxFormat::body(CAPTION_SIZE).centered().singleLine().shrinkTo()));
}

void NextWeaponIndicator::showWeapon(std::string_view weaponID) {
    _icon->setTexture(weaponIconArt(weaponID));
    _icon->readjustSize();
    _icon->alignPivot();
}

}  // namespace brannoc
