/*
 * Prepares a stage on which themed controls can be made, and turns reports of missing content into
 * test failures. The constructor sets the size, loads the assets, chooses English and then
 * installs the theme; later calls change the language or save a picture.
 */
#include "client/ui/theme/ThemedStage.h"

#include <gtest/gtest.h>

#include "client/lang/LanguageLoader.h"
#include "client/stage/Canvas.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Files.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"

namespace brannoc {

ThemedStage::ThemedStage() {
    // Listening starts before the assets and the theme are loaded, so that content missed during
    // the setup is reported too.
    _subscriptions.listen(runtime(), CONTENT_MISSING, [this](const MissingContent& missing) {
        if (!_tolerated.contains(missing.name))
            ADD_FAILURE() << "No " << missing.kind << " " << missing.name;
    });
    stage().setScreenSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    stage().setStageSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    for (const char* folder : {"asset/crucial", "asset/kesh"})
        EXPECT_TRUE(assetsKesh().loadNow(folder).empty());
    speak(Language::ENGLISH);
    KeshTheme::install();
}

void ThemedStage::speak(std::string_view language) {
    LanguageLoader::instance().changeLanguage(language);
    tick();
}

void ThemedStage::shoot(std::string_view name) {
    const std::string folder = runtime().packagePath("../shots");
    makeFolders(folder);
    EXPECT_TRUE(StageCamera().capture().savePng(joinPath(folder, concat(name, ".png"))));
}

}  // namespace brannoc
