/*
 * Gives out the one shared set of login data; a reference from `gameConfig()` keeps nothing alive,
 * so don't hold it across a new login.
 */
#include "client/config/LoginConfigs.h"

#include "platform/core/Runtime.h"

namespace brannoc {

LoginConfigs& loginConfigs() {
    return service<LoginConfigs>();
}

const battle::GameConfig& gameConfig() {
    if (!loginConfigs().game)
        throw std::logic_error("The game data is needed before the login has brought it");
    return *loginConfigs().game;
}

}  // namespace brannoc
