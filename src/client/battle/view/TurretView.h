#pragma once

#include "battle/interfaces/ITurretView.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class HealthBar;
class Image;

/// A turret with its health bar. One that flies bobs in the air.
class TurretView final : public Sprite, public battle::ITurretView {
public:
    /// Its health number goes into the layer `labels`.
    /// Its health bar goes into `bars` and the bar's number into `labels`, layers of the field that follow it.
    TurretView(battle::TurretScheme scheme, bool isTeammate, Sprite& bars, Sprite& labels);

    void onReleased() override { dispose(); }
    void restoreReplayPose(const battle::TurretModel& model) override;
    void showAt(battle::FieldPoint position) override { setPosition(position.x, position.y); }
    void showAimAngle(double angle) override;
    void recoil(std::string_view weaponID) override;
    void showHealth(int health) override;
    void showHealthChange(double change) override;
    void playDeathSweepAway() override;

protected:
    void initialize() override;

private:
    battle::TurretScheme _scheme;
    bool _isTeammate;
    Sprite& _bars;
    Sprite& _labels;
    Ref<HealthBar> _healthBar;
    Ref<Sprite> _body;
    Ref<Image> _back;
    Ref<Image> _cannon;
    Ref<Image> _front;
    Ref<Image> _muzzleFlash;
};

}  // namespace brannoc
