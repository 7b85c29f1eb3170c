/*
 * Builds the name of a level's picture, shows that texture and centres it.
 */
#include "client/ui/menu/component/cartridge/LevelNumber.h"

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"

#include <cmath>

namespace brannoc {

LevelNumber::LevelNumber(double level, bool showMax) {
    setTouchable(false);
    updateNumber(level, showMax);
}

void LevelNumber::updateNumber(double level, bool showMax) {
    // NaN, 0 and 2.5 all fail here and lead to the "nan" picture, even when showMax is set.
    const bool isValid = std::isfinite(level) && level > 0 && level == std::floor(level);
    // Persian texts write their digits in Persian, and so do the badges beside them.
    const bool isPersian = LanguageLoader::instance().currentLanguageId() == Language::FARSI;
    const std::string number = showMax ? "max" : concat(numberText(level), isPersian ? "_fa" : "");
    setTexture(assetsKesh().findTexture("level_number_" + (isValid ? number : "nan")));
    // The pivot depends on the size, so the size must follow the new texture first.
    readjustSize();
    alignPivot();
}

}  // namespace brannoc
