#pragma once

// The versus screen: the teams step into the light, lightning strikes between them, and a moment later it raises
// COMPLETE. It covers whatever it is added to.

#include "client/scene/TeamScene.h"

namespace brannoc {

class BattleVersusOverlay : public TeamScene {
public:
    static constexpr double COMPLETE_DELAY_SECONDS = 3;

    BattleVersusOverlay();

    void showBattleData(const BattleData& data) { showVersusScreen(data); }
    void resizeViewport() override;

protected:
    virtual void onPresentationComplete() { dispatch(COMPLETE); }

private:
    void addOverlay() override;
    void onAppearFinished() override;
    void addSpotlights();
    void addVersusMark();
    void placeVersusMark();
    void addLightning(Point center);
    void holdsStill();

    Ref<Sprite> _mark;
};

}  // namespace brannoc
