#include "platform/host/extensions/AdStandIn.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double MARGIN = 60;
constexpr double BUTTON_SIZE = 72;

Ref<Quad> makeCentered(double width, double height, Color color, double rotation = 0) {
    auto quad = make<Quad>(width, height, color);
    quad->alignPivot();
    quad->setRotation(rotation);
    return quad;
}

}  // namespace

Value AdStandIn::invoke(const ExtensionCall& call) {
    if (call.function == "initialize") {
        report("initialized", "");
    } else if (call.function == "requestInterstitialAd") {
        report("adLoaded", call.arguments.at(1), Value::object({{"adId", "local-card"}}));
    } else if (call.function == "showInterstitialAd") {
        showCard(call.arguments.at(1));
    } else {
        throw ExtensionError("Unknown function: " + call.function);
    }
    return true;
}

void AdStandIn::report(std::string code, const Value& requestId, const Value& data) {
    postStatus(std::move(code), toJson(Value::object({{"success", true}, {"requestId", requestId}, {"data", data}})));
}

void AdStandIn::showCard(const Value& requestId) {
    const Rect card = stage().localBounds().inflated(-MARGIN, -MARGIN);
    const auto ad = stage().overlay().addChild(make<Sprite>());
    ad->setName("interstitial_ad");
    ad->addChild(make<Quad>(stage().width(), stage().height(), COLOR_BLACK));
    ad->addChild(makeCentered(card.width, card.height, 0xDDE0F5))->setPosition(card.center());

    const auto close = ad->addChild(make<Sprite>());
    close->setName("ad_close");
    close->setPosition(card.right() - BUTTON_SIZE, card.y + BUTTON_SIZE);
    close->addChild(makeCentered(BUTTON_SIZE, BUTTON_SIZE, 0x3D3A6E));
    for (const double slant : {PI / 4, -PI / 4}) {
        close->addChild(makeCentered(BUTTON_SIZE * 0.7, BUTTON_SIZE * 0.1, COLOR_WHITE, slant));
    }
    listen(*close, TAPPED, [this, requestId, shown = ad.get()] {
        shown->dispose();
        report("adClosed", requestId);
    });
    report("adImpression", requestId);
}

}  // namespace brannoc
