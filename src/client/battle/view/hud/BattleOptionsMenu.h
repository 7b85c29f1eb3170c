#pragma once

/// The fold-out menu in a battle's corner, with the switches for music and sound. The scene adds its way out.

#include "client/ui/general/ToggleMenu.h"

namespace brannoc {

class BattleOptionsMenu final : public ToggleMenu {
private:
    struct Switch;

    void initialize() override;
    void addSwitch(const Switch& setting);
};

}  // namespace brannoc
