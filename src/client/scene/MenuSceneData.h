#pragma once

#include "client/stage/SceneEvent.h"

namespace brannoc {

/// What the lobby is opened with.
struct MenuSceneData : SceneData {
    /// The screen to show instead of the battle tab.
    std::string startScreenID;
    /// What the battle that just ended gave; gains are shown flying into their counters.
    int addedCoins = 0;
    int addedMedals = 0;
    /// "surrender" after a surrender, which may be followed by an ad.
    std::string postBattleInterstitialPlacement;

    bool startRecoverAccount = false;
    /// The lobby stays locked until the recovery is done.
    bool mandatoryAccountRecovery = false;
};

}  // namespace brannoc
