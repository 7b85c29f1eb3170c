/*
 * Makes a new scene object for a name, handing the request's data to the scenes that take it.
 */
#include "client/main/SceneTable.h"

#include "client/scene/Battle.h"
#include "client/scene/BattlePreloader.h"
#include "client/scene/BattleReplay.h"
#include "client/scene/CartridgeCollectionScene.h"
#include "client/scene/Menu.h"
#include "client/scene/Splash.h"
#include "client/scene/TestScene.h"
#include "client/scene/tutorial/battle/BattleTutorial.h"
#include "client/server/replay/ReplayData.h"
#include "platform/core/Text.h"

namespace brannoc {

Ref<SceneAbstract> makeScene(SceneName name, const std::shared_ptr<SceneData>& data) {
    switch (name) {
        case SceneName::Splash: return make<Splash>();
        case SceneName::Menu: return make<Menu>(data);
        // Needs data that is a SearchData. The cast is to a reference, so another kind throws
        // std::bad_cast instead of giving null.
        case SceneName::BattlePreloader: return make<BattlePreloader>(dynamic_cast<const SearchData&>(*data).search);
        case SceneName::Battle:
            // A replay and a live battle share one name, and the type of the data alone tells them
            // apart. Null data casts to null, and so takes the Battle path.
            if (const auto replay = std::dynamic_pointer_cast<ReplayData>(data))
                return make<BattleReplay>(replay);
            return make<Battle>(data);
        case SceneName::BattleTutorial: return make<BattleTutorial>(data);
        case SceneName::Test: return make<TestScene>();
        case SceneName::TestCartridgeCollection: return make<CartridgeCollectionScene>();
        default: throw std::invalid_argument(concat("No such scene! ", nameOf(name)));
    }
}

}  // namespace brannoc
