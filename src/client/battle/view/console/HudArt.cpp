#include "client/battle/view/console/HudArt.h"

#include <set>

#include "client/lang/TextManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Callout.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr int STAND_IN_SIZE = 4;
constexpr TextShadow OUTLINE = TextShadow::outline(2.5, 0x12062A);
// Long enough to read a line twice.
constexpr double TIP_SECONDS = 3.5;

// The prefix forms the texture names; context and atlas go only into the report of a missing one.
struct ArtFamily {
    std::string_view prefix;
    std::string_view context;
    std::string_view atlas;
};

struct MissingArt {
    MissingArt() {
        Bitmap pixels(STAND_IN_SIZE, STAND_IN_SIZE);
        // A pixel takes four bytes with alpha last, so bytes 3, 7 and so on up to 63 make the 4 by
        // 4 square opaque.
        for (std::size_t alpha = 3; alpha < pixels.pixels.size(); alpha += 4)
            pixels.pixels[alpha] = 0xFF;
        standIn = Texture::fromBitmap(std::move(pixels));
    }

    Texture standIn;
    std::set<std::string> reported;
};

Texture weaponArt(const AssetStore& assets, const ArtFamily& family, std::string_view weaponID) {
    const std::string name = concat(family.prefix, weaponID);
    if (Texture own = assets.findTexture(name))
        return own;
    if (Texture unknown = assets.findTexture(concat(family.prefix, "unknown")))
        return unknown;

    MissingArt& missing = service<MissingArt>();
    // `insert` tells whether the name is new, so a widget that asks again sends no second event.
    // The name includes the prefix: one weapon can be reported once as a kit and once as an icon.
    if (missing.reported.insert(name).second) {
        RecordTraffic::instance().requestRecordEvent("warning", Value::object({{"warning", "missing_texture"},
                                                                               {"name", name},
                                                                               {"context", family.context},
                                                                               {"atlas", family.atlas}}));
    }
    return missing.standIn;
}

}  // namespace

Texture weaponKitArt(std::string_view weaponID) {
    return weaponArt(assetsCore(), {"weapon_kit_", "WeaponKit.art", "core"}, weaponID);
}

Texture weaponIconArt(std::string_view weaponID) {
    return weaponArt(assetsKesh(), {"weapon_icon_", "NextWeaponIndicator.icon", "kesh"}, weaponID);
}

// The order matters: the size follows the new texture, and the pivot follows the size.
void showCentered(Image& image, const Texture& texture) {
    image.setTexture(texture);
    image.readjustSize();
    image.alignPivot();
}

void outline(TextBox& text, bool outlined) {
    text.textField().setShadows(outlined ? std::vector{OUTLINE} : std::vector<TextShadow>());
}

Ref<TextCallout> explain(std::string_view textKey, DisplayObject& control, std::string_view styleName) {
    return TextCallout::show(TextManager::getString(textKey), control,
                             {.sides = {Side::Top, Side::Right, Side::Left}, .styleName = std::string(styleName)});
}

Ref<TextCallout> explainBriefly(std::string_view textKey, DisplayObject& control) {
    Ref<TextCallout> callout = explain(textKey, control);
    callout->delayCall(TIP_SECONDS, [tip = callout.get()] { tip->close(); });
    return callout;
}

}  // namespace brannoc
