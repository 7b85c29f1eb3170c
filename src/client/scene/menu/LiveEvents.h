#pragma once

/// Brings the player back to the challenge screen after one of its battles, or after its search.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

class ChallengeReturn final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void onOpened() override;
};

}  // namespace brannoc
