#pragma once

#include <optional>

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/TankSchemeHero.h"
#include "client/battle/view/ShotPreview.h"
#include "client/ui/general/ImagePool.h"
#include "platform/display/Sprite.h"

namespace brannoc {

namespace battle {
class TankManager;
struct WeaponElementPropShield;
}  // namespace battle

class BeatenZone;
class Image;

/// The preview of the player's next shot: dots along its first stretch and a mark where it ends, or the outline of a
/// shield. The simulation's TracerControl decides when it is drawn.
class BulletTracer final : public Sprite, public battle::ITracerView {
public:
    /// The units hold a tank of the player's.
    BulletTracer(const battle::TankManager& units, const battle::TerrainModel& terrain);

    /// The pulse that confirms a locked aim.
    void effectBeatenZone();
    /// Where the last preview that met the ground ended.
    Point beatenPoint() const { return _beatenPoint; }

    /// On the stage: each dot, and the mark where the shot ends. Empty while hidden.
    std::vector<Rect> shownAreas() const;

    bool hasDrillTrace() const { return !_drillTrace.empty(); }
    /// Whether the drawn path of a drilling shot crosses a rectangle of the stage.
    bool drillTraceOverlaps(const Rect& stageRect) const;

    void showTutorialAimTarget(double x);
    void hideTutorialAimTarget();
    /// Where a plain shell would first meet another tank or the ground within the tracer's length; none for any
    /// other weapon.
    std::optional<PredictedImpact> predictTutorialImpact(double angle, double power) const;

    void onReleased() override { dispose(); }
    void setShown(bool shown) override { setVisible(shown); }
    void showTracer() override;
    void clearAll() override;
    void setCurrentTurnNum(int turn) override { _turn = turn; }
    void setTracerLen(int ticks) override { _tracerLen = ticks; }

protected:
    void initialize() override;

private:
    void showDots(const ShotPreview& preview);
    /// The ring on the ground `glides` from where it was, or else appears in place.
    void showEnd(const ShotPreview& preview, bool glides);
    void showShieldGuide(const battle::WeaponElementPropShield& shield);

    const battle::TankManager& _units;
    const battle::TerrainModel& _terrain;
    int _tracerLen = battle::DEFAULT_TRACER_LEN;
    int _turn = 0;
    Point _beatenPoint;
    std::vector<Point> _drillTrace;

    ImagePool _dotPool;
    std::vector<Ref<Image>> _dots;
    Ref<BeatenZone> _beatenZone;
    Ref<BeatenZone> _tutorialTarget;
    Ref<Image> _owlEndZone;
    Ref<Image> _homingIcon;
    Ref<DisplayObject> _shieldGuide;
};

}  // namespace brannoc
