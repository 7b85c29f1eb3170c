#pragma once

// A hub whose far end the test plays, with the lobby's art and texts, for a player who owns every card.

#include "client/lang/LanguageLoader.h"
#include "client/server/HubFixture.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/cartridge/CardStage.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Stage.h"

namespace brannoc {

class CardHubFixture : public HubFixture {
protected:
    CardHubFixture() {
        assetsKesh().loadNow("asset/kesh");
        LanguageLoader::instance().init();
        tick(2);
        CardStage::ownEveryCard();
    }

    /// A finger on its middle, lifted a frame later, once all is laid out.
    void tap(const DisplayObject& target) {
        tick();
        const Point middle = target.stageBounds().center();
        stage().touches().press(0, middle);
        tick();
        stage().touches().release(0, middle);
        tick();
    }
};

}  // namespace brannoc
