#pragma once

#include <span>

#include "battle/interfaces/IEntityView.h"
#include "battle/model/TerrainModel.h"

// The drawings of the ground, and of what lies in it or flies over it.
namespace brannoc::battle {

class ITerrainView : public IEntityView {
public:
    /// The vertices that the explosions of one tick have set.
    virtual void showChanges(std::span<const TerrainVertexChange>) {}
    /// The whole ground was replaced.
    virtual void showAll(const Polygon&) {}
};

class IMineView : public IEntityView {
public:
    virtual void setSurfacePose(FieldPoint /*position*/, double /*angle*/) {}
    /// Called when it changes; a new mine is calm.
    virtual void setPredictedTriggered(bool) {}
};

class IShieldView : public IEntityView {
public:
    virtual void showAt(FieldPoint /*centre*/) {}
};

/// Of a bullet or a piece of shrapnel.
class IBulletView : public IEntityView {
public:
    /// Move the trail's emitter to where the view is, and then the view to here.
    virtual void flyTo(FieldPoint /*position*/, double /*angle*/) {}
    /// For shrapnel only, which is hidden when new and between its flights.
    virtual void showInFlight(bool) {}
};

/// The preview of the local player's shot. It is hidden when new.
class ITracerView : public IEntityView {
public:
    virtual void setShown(bool) {}
    /// Clear the prediction and draw it anew.
    virtual void showTracer() {}
    virtual void clearAll() {}
    virtual void setCurrentTurnNum(int) {}
    /// How many ticks of the flight to draw.
    virtual void setTracerLen(int) {}
};

}  // namespace brannoc::battle
