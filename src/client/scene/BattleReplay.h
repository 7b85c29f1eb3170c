#pragma once

/// The battle scene when it plays a stored battle: nothing is sent, and the viewer can only step and leave.

#include "client/scene/Battle.h"

namespace brannoc {

class BattleReplayControls;
class ReplayPlayback;
struct ReplayData;

class BattleReplay final : public Battle {
public:
    explicit BattleReplay(const std::shared_ptr<ReplayData>& data);
    ~BattleReplay() override;

    /// Null until the battle has been built.
    ReplayPlayback* playback() const { return _playback.get(); }

    void update() override;
    void resizeViewport() override;

private:
    void onDispose() override;
    /// Somebody who took no part watches from the seat of the first person who did.
    int chooseViewer() const override;
    void beginBattle() override;
    void addSurrenderButton() override;
    void onTapSurrender() override;
    void scheduleOutcome(BattleOutcome outcome) override;
    void gotoBattleOutcome(BattleOutcome outcome) override;

    void addIdentity();
    void addWarning();
    void seek(int direction);
    void refreshControls();

    const ReplayData& _replay;
    std::unique_ptr<ReplayPlayback> _playback;
    Ref<BattleReplayControls> _controls;
    Ref<Sprite> _identity;
};

}  // namespace brannoc
