#pragma once

/// The lobby's side of the challenge and the battle pass: it brings the player back to the challenge screen after one
/// of its battles or its search, and keeps the pass on the account whose shop has just been configured.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

class LiveEvents final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void onOpened() override;
    void onShopConfig() override;
};

}  // namespace brannoc
