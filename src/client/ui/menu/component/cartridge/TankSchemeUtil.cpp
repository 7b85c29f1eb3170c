/*
 * Builds the full battle scheme of a tank from the ids of its base, cannon and hero. The ids come
 * from the caller or from the tank that LoadoutTraffic reports, withPart may swap one of them, and
 * schemeOf then checks each id and adds the player's level and skin for it. Nothing is kept
 * between calls, so a scheme is a snapshot that has to be built again after a change.
 */
#include "client/ui/menu/component/cartridge/TankSchemeUtil.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/LoadoutTraffic.h"

#include <algorithm>
#include <limits>

namespace brannoc::TankSchemeUtil {

namespace {

std::optional<battle::TankScheme> schemeOf(const EquippedTank& parts, int leastLevel) {
    using battle::CardKind;
    // Checked before gameConfig() and the card levels are read below.
    if (!loginConfigs().game || !PlayerCollection::hasCartridges()) {
        return std::nullopt;
    }
    const battle::GameConfig& config = gameConfig();
    if (!config.findCard(parts.base, CardKind::Base) || !config.findCard(parts.cannon, CardKind::Cannon) ||
        !config.findCard(parts.hero, CardKind::Hero)) {
        return std::nullopt;
    }
    // leastLevel lifts each of the three parts: with 1, a level of 0 becomes 1 and a level of 7
    // stays 7.
    const auto asOwned = [leastLevel](const std::string& id) {
        return battle::PartChoice{id, std::max(leastLevel, PlayerCollection::getCartridgeLevel(id)),
                                  PlayerCollection::getCartridgeSelectedSkin(id)};
    };
    return config.buildTankScheme({asOwned(parts.base), asOwned(parts.cannon), asOwned(parts.hero)});
}

}  // namespace

std::optional<battle::TankScheme> createScheme(const EquippedTank& parts) {
    // The lowest int lifts nothing, so the levels go in just as the collection gives them.
    return schemeOf(parts, std::numeric_limits<int>::min());
}

std::optional<battle::TankScheme> createEquippedScheme() {
    const std::optional<EquippedTank> parts = LoadoutTraffic::instance().equippedTank();
    return parts ? createScheme(*parts) : std::nullopt;
}

EquippedTank withPart(EquippedTank parts, const std::string& id) {
    using battle::CardKind;
    const battle::CardDefinition* const card = loginConfigs().game ? gameConfig().findCard(id) : nullptr;
    if (!card)
        return parts;
    if (card->kind == CardKind::Base) {
        parts.base = id;
    } else if (card->kind == CardKind::Cannon) {
        parts.cannon = id;
    } else if (card->kind == CardKind::Hero) {
        parts.hero = id;
    }
    return parts;
}

std::optional<battle::TankScheme> createEquippedSchemeWith(const std::string& partId) {
    const std::optional<EquippedTank> parts = LoadoutTraffic::instance().equippedTank();
    return parts ? schemeOf(withPart(*parts, partId), 1) : std::nullopt;
}

}  // namespace brannoc::TankSchemeUtil
