#pragma once

#include "battle/interfaces/ITankView.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class BattleView;
class CartridgeLevelBadge;
class CartridgeLevelRange;
class HealthBar;
class TextBox;
class UnitTag;
class WeaponIcon;

/// The mean level of the parts that a tank really has, halves up; 0 when it has none.
int averagePartLevel(const battle::TankScheme& scheme);

/// What is written over a tank: its health, name and level, the weapon that it has picked, and the player's marker.
class TankReadout final : public Sprite {
public:
    static constexpr double BAR_Y = -95;
    static constexpr double NAME_Y = BAR_Y - 20;

    TankReadout(DisplayObject& tank, BattleView& field, const battle::TankViewSetup& setup);

    HealthBar& healthBar() const { return *_healthBar; }
    void setPlayerName(std::string name);
    void setLevelRange(const CartridgeLevelRange& range);
    /// A dead tank keeps only its name, beneath the plates of the living; a living one has it back in its place.
    void showAlive(bool alive);
    /// On the tombstone whose top is at that y, clear of the plates of the living that stand beside it.
    void lowerName(double stoneTop, bool animate);
    /// For a dead tank's name; a living one always shows it.
    void showName(bool shown);
    /// Where the name is written on the field, shown or not.
    Rect nameBounds() const;

    void showMarker(bool shown);
    void addMemoryWeaponRow(Ref<DisplayObject> row);

    /// A level of 0 has no badge.
    void showWeapon(std::string_view weaponID, int level, bool holdVisible);
    void hideWeapon();
    void showIceDamage(double damage);
    /// Ends everything that moves or fades.
    void comeToRest();

protected:
    void initialize() override;

private:
    void addName();
    void addBadges();

    DisplayObject& _tank;
    BattleView& _field;
    const battle::TankViewSetup& _setup;

    Ref<UnitTag> _badges;
    Ref<UnitTag> _labels;
    Ref<HealthBar> _healthBar;
    Ref<TextBox> _name;
    Ref<Sprite> _marker;
    Ref<CartridgeLevelBadge> _levelBadge;
    Ref<WeaponIcon> _weaponIcon;
    Ref<CartridgeLevelBadge> _weaponLevel;
    Weak<TextBox> _iceDamage;
};

}  // namespace brannoc
