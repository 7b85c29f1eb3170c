#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace brannoc {

class BattleVersusOverlay;
class SceneSwitcher;
struct BattleData;

/// Leads into the battles that begin without a search screen, friendly ones and challenges: the versus screen plays
/// over the lobby, and then the battle opens.
class FriendlyBattleEntry final : private Owner {
public:
    explicit FriendlyBattleEntry(SceneSwitcher& scenes);

    bool isPresenting() const;
    void resizeViewport();

private:
    void onBattleData(const std::shared_ptr<BattleData>& data);

    SceneSwitcher& _scenes;
    /// A child of the scene, so it goes with it.
    Weak<BattleVersusOverlay> _overlay;
};

}  // namespace brannoc
