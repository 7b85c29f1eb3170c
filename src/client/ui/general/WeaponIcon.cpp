/*
 * Shows a texture centred on the origin and can play a loader animation over it. The loader is
 * made on first use and kept until hideLoader, and the bounds leave it out, so it never affects
 * its own fitting.
 */
#include "client/ui/general/WeaponIcon.h"

#include "client/stage/Assets.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr Point USUAL_SIZE{45, 49};

}  // namespace

WeaponIcon::WeaponIcon() : WeaponIcon(keshTexture("weapon_icon_none")) {}

WeaponIcon::WeaponIcon(Texture texture) : _icon(addChild(make<Image>())) {
    setTexture(std::move(texture));
}

const Texture& WeaponIcon::texture() const {
    return _icon->texture();
}

void WeaponIcon::setTexture(Texture texture) {
    _icon->setTexture(std::move(texture));
    _icon->readjustSize();
    _icon->alignPivot();
}

void WeaponIcon::showLoader(std::string_view animation, bool fitToIcon) {
    if (!_loader) {
        _loader = addChild(make<AnimatedSkeleton>("kesh", "weapon_icon_loader", assetsKesh()));
    }
    const Rect icon = localBounds();
    // Fitting is relative to the usual size: an icon 90 wide gives a horizontal scale of 2. It is
    // measured at this call, so a texture set later does not rescale the loader.
    _loader->setScale(fitToIcon ? icon.width / USUAL_SIZE.x : 1, fitToIcon ? icon.height / USUAL_SIZE.y : 1);
    _loader->setAnimation(animation);
    _loader->play();
}

void WeaponIcon::hideLoader() {
    _loader.disposeAndReset();
}

Rect WeaponIcon::localBounds() const {
    return texture() ? _icon->bounds() : Rect().inflated(USUAL_SIZE.x / 2, USUAL_SIZE.y / 2);
}

}  // namespace brannoc
