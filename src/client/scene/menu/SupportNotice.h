#pragma once

/// Brings the support desk into the lobby: its unread count on the top bar, and its screen when it is opened.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

class SupportNotice final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void start() override { refresh(); }

private:
    void initialize() override;
    void refresh();
};

}  // namespace brannoc
