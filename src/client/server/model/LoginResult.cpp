#include "client/server/model/LoginResult.h"

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Session.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::string_view OBJECT_KEYS[] = {KEY_TANK_SCHEMES_DATA,    KEY_WEAPON_CONFIG_DATA, KEY_UPGRADES_CONFIG_DATA,
                                            KEY_PROGRESS_CONFIG_DATA, KEY_BOT_CONFIG_DATA,    KEY_APP_VERSIONS};

StringArray missingKeys(const TypedObject* answer) {
    if (!answer)
        return {"event.params.data"};
    return answer->missing({KEY_TANK_SCHEMES_DATA, KEY_WEAPON_CONFIG_DATA, KEY_UPGRADES_CONFIG_DATA,
                            KEY_PROGRESS_CONFIG_DATA, KEY_BOT_CONFIG_DATA, KEY_GEM_PER_SECOND, KEY_APP_VERSIONS});
}

LoginConfigs readConfigs(const TypedObject& answer) {
    battle::ConfigDocuments documents{.weaponConfig = answer[KEY_WEAPON_CONFIG_DATA].toValue(),
                                      .tankConfig = answer[KEY_TANK_SCHEMES_DATA].toValue(),
                                      .upgradesConfig = answer[KEY_UPGRADES_CONFIG_DATA].toValue(),
                                      .progressConfig = answer[KEY_PROGRESS_CONFIG_DATA].toValue()};
    auto config = std::make_shared<battle::GameConfig>(std::move(documents));
    // Game data that contradicts itself would fail far from here, on the first screen that trusts it.
    battle::checkGameConfig(*config);
    return {std::move(config), answer[KEY_BOT_CONFIG_DATA].toValue(), answer.getDouble(KEY_GEM_PER_SECOND)};
}

}  // namespace

LoginResult readLoginAnswer(const TypedObject* answer) {
    if (StringArray missing = missingKeys(answer); !missing.empty())
        return {.errorMessage = "invalid_login_payload", .missing = std::move(missing)};
    if (!std::ranges::all_of(OBJECT_KEYS, [&](std::string_view key) { return (*answer)[key].isObject(); }))
        return {.errorMessage = "invalid_login_payload_object"};
    return {.success = true,
            .userID = answer->getInt(KEY_DB_USER_ID, -1),
            .username = answer->getString(KEY_DB_USERNAME),
            .configs = readConfigs(*answer),
            .appVersions = readAppVersions(answer->getObject(KEY_APP_VERSIONS)),
            .loginAlert = readLoginAlert(answer->getObject(KEY_LOGIN_ALERT)),
            .liveOpsSplash = readLiveOpsSplash(answer->getObject(KEY_LIVE_OPS_SPLASH))};
}

}  // namespace brannoc
