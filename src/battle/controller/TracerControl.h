#pragma once

#include "battle/interfaces/IFieldViews.h"

namespace brannoc::battle {

class TankManager;

/// Decides when the aim tracer is shown, and has it redrawn at most once a tick, and only when something has changed.
class TracerControl {
public:
    explicit TracerControl(const TankManager& units);

    /// The scene's wish. The tracer also needs a state in which to aim, and the player and an enemy alive.
    void setBulletTracerVisible(bool visible);
    void requestShowTracer();
    /// Removes the drawing until the next request.
    void clear();

    void setCurrentTurnNum(int turn) { _view->setCurrentTurnNum(turn); }
    /// To the length that the player's hero gives.
    void setupTracerLen();
    void resetBulletTracer();
    /// Until one of the two above.
    void forceSetTracerLen(int ticks) { _view->setTracerLen(ticks); }

    void update();

private:
    bool canShowBulletTracer() const;
    void refreshVisibility();

    const TankManager& _units;
    ViewHandle<ITracerView> _view;
    bool _isWanted = false;
    bool _isShown = false;
    bool _needsRedraw = false;
};

}  // namespace brannoc::battle
