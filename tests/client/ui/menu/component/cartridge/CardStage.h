#pragma once

// A themed stage with the packaged game data, for a player who owns every card.

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/model/UserData.h"
#include "client/ui/theme/ThemedStage.h"

namespace brannoc {

class CardStage : public ThemedStage {
public:
    CardStage() { ownEveryCard(); }

    static void ownEveryCard() {
        loginConfigs().game = battle::loadGameConfig(Runtime::current().packagePath("data"));
        std::vector<OwnedCard> owned;
        for (const battle::CardDefinition& card : gameConfig().cards()) {
            owned.push_back({.id = card.id, .level = 2, .cards = 3, .ownedSkins = {DEFAULT_SKIN}});
        }
        UserData::instance().applyCards(std::move(owned));
    }

    static const std::vector<CollectionEntry>& weapons() { return UserData::instance().weaponCollectionData(); }
};

}  // namespace brannoc
