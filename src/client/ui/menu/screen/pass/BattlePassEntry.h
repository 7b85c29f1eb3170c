#pragma once

#include "client/ui/general/ShinyButton.h"

namespace brannoc {

class SmallBadge;

/// The battle tab's way to the pass. It counts the rewards that wait, and is absent while there is no pass to show.
class BattlePassEntry final : public ShinyButton {
public:
    BattlePassEntry();

private:
    void initialize() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void arrange() override;
    void refresh();
    void open();

    Ref<SmallBadge> _badge;
};

}  // namespace brannoc
