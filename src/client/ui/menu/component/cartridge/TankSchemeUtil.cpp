#include "client/ui/menu/component/cartridge/TankSchemeUtil.h"

#include "battle/config/GameConfig.h"
#include "client/main/LoginConfigs.h"
#include "client/manager/UserData.h"
#include "client/server/ServerManager.h"
#include "client/server/traffic/PlayerTraffic.h"

namespace brannoc::TankSchemeUtil {

std::optional<battle::TankScheme> createScheme(const EquippedTank& parts) {
    using battle::CardKind;
    const UserData& user = UserData::instance();
    if (!loginConfigs().game || !user.hasCartridges()) {
        return std::nullopt;
    }
    const battle::GameConfig& config = gameConfig();
    if (!config.findCard(parts.base, CardKind::Base) || !config.findCard(parts.cannon, CardKind::Cannon) ||
        !config.findCard(parts.hero, CardKind::Hero)) {
        return std::nullopt;
    }
    const auto asOwned = [&user](const std::string& id) {
        return battle::PartChoice{id, user.getCartridgeLevel(id), user.getCartridgeSelectedSkin(id)};
    };
    return config.buildTankScheme({asOwned(parts.base), asOwned(parts.cannon), asOwned(parts.hero)});
}

std::optional<battle::TankScheme> createEquippedScheme() {
    const std::optional<EquippedTank> parts = ServerManager::instance().player().equippedTank();
    return parts ? createScheme(*parts) : std::nullopt;
}

}  // namespace brannoc::TankSchemeUtil
