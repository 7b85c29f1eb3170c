/*
 * Turns the raw login answer into a LoginResult in stages: presence of the answer, presence of its
 * fields, then the kind of its documents. Each failed stage returns at once with an error message,
 * and the first two also list what is missing. Only an answer that passes all three is read and
 * its game data built into configs.
 */
#include "client/server/model/LoginResult.h"

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"

namespace brannoc {
namespace {

LoginConfigs readConfigs(GameData data) {
    // The four documents are moved out of data and into the shared config; the bots, a separate
    // member, are still intact for the return below.
    auto config =
        std::make_shared<battle::GameConfig>(battle::ConfigDocuments{.weaponConfig = std::move(data.weapons),
                                                                     .tankConfig = std::move(data.tanks),
                                                                     .upgradesConfig = std::move(data.upgrades),
                                                                     .progressConfig = std::move(data.progress)});
    // Game data that contradicts itself would fail far from here, on the first screen that trusts it.
    battle::checkGameConfig(*config);
    return {std::move(config), std::move(data.bots), data.gemPerSecond};
}

}  // namespace

LoginResult readLoginResult(const TypedObject* answer) {
    if (!answer)
        return {.errorMessage = "invalid_login_payload", .missing = {"event.params.data"}};
    if (StringArray missing = missingLoginFields(*answer); !missing.empty())
        return {.errorMessage = "invalid_login_payload", .missing = std::move(missing)};
    if (!loginDocumentsAreObjects(*answer))
        return {.errorMessage = "invalid_login_payload_object"};
    LoginAnswer read = readLoginAnswer(*answer);
    // The session's playerID and playerName keep their defaults here, since the answer is not read
    // for them.
    return {.success = true,
            .userID = read.userId,
            .username = std::move(read.username),
            .configs = readConfigs(std::move(read.gameData)),
            .appVersions = std::move(read.appVersions),
            .loginAlert = std::move(read.alert),
            .liveOpsSplash = std::move(read.liveOpsSplash)};
}

}  // namespace brannoc
