#pragma once

#include "client/scene/SceneEvent.h"

namespace brannoc {

/// What the lobby is opened with.
struct MenuSceneData : SceneData {
    bool startRecoverAccount = false;
    /// The lobby stays locked until the recovery is done.
    bool mandatoryAccountRecovery = false;
};

}  // namespace brannoc
