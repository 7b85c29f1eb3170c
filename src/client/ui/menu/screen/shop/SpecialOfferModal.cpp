/*
 * Wraps a single shop tile, passes its taps on as its own TRIGGERED unless the offer is sold out,
 * and refreshes the price whenever the hub connects or drops.
 */
#include "client/ui/menu/screen/shop/SpecialOfferModal.h"

#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {

namespace {

constexpr double FADE_SECONDS = 0.18;

}  // namespace

SpecialOfferModal::SpecialOfferModal(const PackListing& offer)
    : _tile(addChild(make<ShopPack>(ShopPackage::read(offer)))) {
    listen(*_tile, TRIGGERED, [this] {
        if (_tile->isSoldOut())
            return;
        playSound("sfx_gui_click_wet");
        dispatch(TRIGGERED);
    });
    listen(Hub::events(), CONNECTION, [this] { _tile->panel().refreshPrice(); });
    listen(Hub::events(), DISCONNECT, [this] { _tile->panel().refreshPrice(); });
    // Starting invisible gives the fade its full range and avoids an opaque first frame.
    setAlpha(0);
    tween(*this, FADE_SECONDS).fadeTo(1).ease(Ease::Out);
}

}  // namespace brannoc
