#pragma once

#include "battle/model/TankSchemeHero.h"
#include "client/battle/view/UnitTag.h"

namespace brannoc {

class AnimatedSkeleton;
class BattleView;

/// The hero that pops up over its tank when it acts. It stays away while a replay seeks.
class TankHero final : public UnitTag {
public:
    TankHero(DisplayObject& tank, BattleView& field, const battle::TankSchemeHero& hero);

    void preview(double delaySeconds);
    void previewEnergyGain(int energyDelta);
    void hideEnergyGain() { _energyBadge.disposeAndReset(); }

    /// The mentor's bow and puff of smoke, which stay behind on the field as the tank fades.
    void playVanishCue(Point tankPosition, Point smokeOffset);
    void removeVanishCue() { _vanishCue.disposeAndReset(); }

    /// Removes all that shows or waits to.
    void comeToRest();

protected:
    void initialize() override;

private:
    Ref<AnimatedSkeleton> makeFigure() const;
    void popUp();
    void puffSmoke(Point position);

    BattleView& _field;
    const battle::TankSchemeHero& _hero;
    double _restingY = 0;
    Owner _delayedPreviews;
    Ref<AnimatedSkeleton> _figure;
    Weak<Sprite> _energyBadge;
    Weak<DisplayObject> _vanishCue;
    Weak<DisplayObject> _vanishSmoke;
};

}  // namespace brannoc
