/*
 * Keeps what is written over a tank in step with its state. Most of it is drawn outside this
 * sprite, in tags that follow the tank within the field's badge, label and bar layers, so that
 * plates of different tanks can be ordered against each other; only the player's marker is a child
 * here. The order of children in the label layer decides whose name is read on top, and showAlive
 * changes it when a tank dies or returns. Weapon icons are reused, so each showing first puts the
 * last one away, while ice damage gets a new text each time.
 */
#include "client/battle/view/tank/TankReadout.h"

#include "client/battle/view/BattleView.h"
#include "client/battle/view/HealthBar.h"
#include "client/battle/view/UnitTag.h"
#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelBadge.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

struct SideLook {
    std::string_view barTexture;
    Color nameColor;
};

constexpr SideLook OWN_LOOK{"health_bar_green", 0x1BEA38};
constexpr SideLook TEAMMATE_LOOK{"health_bar_blue", 0x4AC3FF};
constexpr SideLook OPPONENT_LOOK{"health_bar_red", 0xFF4A86};
constexpr TextShadow TEXT_OUTLINE = TextShadow::outline(1.5, 0x12062A);

constexpr double LEVEL_BADGE_SCALE = 0.5;
constexpr double LEVEL_BADGE_GAP = 4;
constexpr double MEMORY_ROW_Y = TankReadout::NAME_Y - 116;

constexpr double MARKER_LOW_Y = TankReadout::NAME_Y - 20;
constexpr double MARKER_HIGH_Y = TankReadout::NAME_Y - 40;
constexpr double MARKER_BOUNCE_SECONDS = 0.5;
constexpr double MARKER_FADE_SECONDS = 0.25;

constexpr double WEAPON_Y = TankReadout::NAME_Y - 40;
constexpr double WEAPON_LEVEL_Y = WEAPON_Y - 40;
constexpr double WEAPON_SCALE = 0.75;
constexpr double WEAPON_POP_SCALE = 1.1;
constexpr double WEAPON_POP_SECONDS = 0.1;
constexpr double WEAPON_LINGER_SECONDS = 2;
constexpr double WEAPON_SLOW_FADE_SECONDS = 4;
constexpr double SHOT_WEAPON_FADE_TIME = 0.5;

constexpr double NAME_ON_STONE_GAP = 4;
constexpr double NAME_LOWER_SECONDS = 0.3;

constexpr Color ICE_DAMAGE_COLOR = 0x8FE7FF;
constexpr double ICE_DAMAGE_Y = TankReadout::BAR_Y - 30;
constexpr double ICE_DAMAGE_RISE = 35;

// Control is tested first, so the player's own tank gets its own look even if it is also marked as
// a teammate.
const SideLook& lookOf(const battle::TankViewSetup& setup) {
    return setup.inControl ? OWN_LOOK : setup.isTeammate ? TEAMMATE_LOOK : OPPONENT_LOOK;
}

// Expects an icon with no running tweens, which is why showWeapon puts it away first. Unless held,
// the icon lingers for 2 seconds and fades over 4, so it is invisible after 6 though not yet put
// away.
void popUp(WeaponIcon& icon, bool holdVisible) {
    icon.setVisible(true);
    icon.setAlpha(1);
    icon.setScale(WEAPON_SCALE);
    tween(icon, WEAPON_POP_SECONDS).scaleTo(WEAPON_POP_SCALE).ease(Ease::Out).repeat(2).reverse();
    if (!holdVisible)
        tween(icon, WEAPON_SLOW_FADE_SECONDS).fadeTo(0).ease(Ease::In).delay(WEAPON_LINGER_SECONDS);
}

void putAway(WeaponIcon& icon) {
    removeTweens(icon);
    icon.setVisible(false);
    icon.hideLoader();
}

}  // namespace

// A part counts only with a level above 0 and an id that names a real part, so a missing hero does
// not pull the mean down. Levels 3, 4 and 4 give 11 / 3, shown as 4; levels 3 and 5 with a hero of
// "none" give 8 / 2 = 4.
int averagePartLevel(const battle::TankScheme& scheme) {
    double sum = 0;
    int count = 0;
    const auto add = [&](const auto& part) {
        if (part.level > 0 && !part.id.empty() && part.id != "none" && part.id.find("_none") == std::string::npos) {
            sum += part.level;
            ++count;
        }
    };
    add(scheme.baseScheme);
    add(scheme.cannonScheme);
    add(scheme.heroScheme);
    return count > 0 ? roundToInt(sum / count) : 0;
}

// The tank, field and setup are kept by reference and must outlive the readout.
TankReadout::TankReadout(DisplayObject& tank, BattleView& field, const battle::TankViewSetup& setup)
    : _tank(tank), _field(field), _setup(setup) {}

void TankReadout::initialize() {
    // The player's own plate is read over every other.
    const auto tagIn = [this](FieldLayer layer) {
        Sprite& tags = _field.layer(layer);
        // Other tanks' tags go in at index 0, so a tag that is already there stays above them.
        return tags.addChildAt(make<UnitTag>(_tank), _setup.inControl ? tags.numChildren() : 0);
    };
    _badges = tagIn(FieldLayer::Badges);
    _labels = tagIn(FieldLayer::Labels);

    // A multiplier of 0 or less counts as 1, so the bar keeps the scheme's own health.
    const int maxHealth = _setup.scheme->health() * std::max(1, _setup.healthMultiplier);
    // The bar takes the label tag, which therefore has to be made before it.
    _healthBar =
        tagIn(FieldLayer::Bars)
            ->addChild(make<HealthBar>(maxHealth, HealthBar::Style{lookOf(_setup).barTexture, BAR_Y}, *_labels));
    _marker = addChild(make<Sprite>());
    _marker->addChild(fieldImage("my_tank_indicator"));
    _marker->setY(MARKER_LOW_Y);
    addName();
    addBadges();
    // Comes last, since it touches the name, the bar, the badge and the marker, which must all
    // exist by then.
    showAlive(true);
}

void TankReadout::addName() {
    _name = _labels->addChild(
        make<TextBox>("", TextBoxFormat::global(16, lookOf(_setup).nameColor).singleLine().digitsAsWritten()));
    _name->setShadow(TEXT_OUTLINE);
    _name->setY(NAME_Y);
    setPlayerName(_setup.playerName);
}

void TankReadout::addBadges() {
    _levelBadge = _badges->addChild(make<CartridgeLevelBadge>(averagePartLevel(*_setup.scheme)));
    _levelBadge->setScale(LEVEL_BADGE_SCALE);
    // Placed from the bar's left edge, so the bar must have been made already. Half the badge's
    // width is taken off as well to keep the gap of 4 clear between them.
    _levelBadge->setPosition(_healthBar->left() - LEVEL_BADGE_GAP - _levelBadge->width() / 2, BAR_Y);

    _weaponIcon = _badges->addChild(make<WeaponIcon>());
    _weaponIcon->setY(WEAPON_Y);
    putAway(*_weaponIcon);
    _weaponLevel = _badges->addChild(make<CartridgeLevelBadge>());
    _weaponLevel->setY(WEAPON_LEVEL_Y);
    putAway(*_weaponLevel);
}

void TankReadout::setPlayerName(std::string name) {
    _name->setText(std::move(name));
    // The width changes with the text, so the pivot is worked out again to keep the name centred
    // over the tank.
    _name->setPivot(_name->width() / 2, _name->height() / 2);
}

void TankReadout::setLevelRange(const CartridgeLevelRange& range) {
    _levelBadge->setRange(range);
    _weaponLevel->setRange(range);
}

// Death is tested before control, so even the player's own name goes to the bottom once the tank
// is dead. Another living tank's label keeps its place.
void TankReadout::showAlive(bool alive) {
    // The living are read over a dead tank's name, and the player's own over all.
    if (Sprite* layer = _labels->parent(); layer && !alive)
        layer->setChildIndex(_labels, 0);
    else if (layer && _setup.inControl)
        layer->setChildIndex(_labels, layer->numChildren() - 1);
    if (alive) {
        // A name still sinking onto a tombstone would otherwise go on moving after the tank has
        // come back.
        removeTweens(*_name);
        _name->setY(NAME_Y);
        _name->setVisible(true);
    }
    _healthBar->setShown(alive);
    _levelBadge->setVisible(alive && averagePartLevel(*_setup.scheme) > 0);
    _marker->setVisible(alive && _setup.inControl);
}

void TankReadout::lowerName(double stoneTop, bool animate) {
    removeTweens(*_name);
    // The name's pivot is at its centre, hence the half height: with the stone's top at -60 and a
    // name 20 high, y is -60 - 4 - 10 = -74, and the lower edge ends 4 above the stone.
    const double y = stoneTop - NAME_ON_STONE_GAP - _name->height() / 2;
    if (animate)
        tween(*_name, NAME_LOWER_SECONDS).yTo(y).ease(Ease::Out);
    else
        _name->setY(y);
}

void TankReadout::showName(bool shown) {
    _name->setVisible(shown);
}

Rect TankReadout::nameBounds() const {
    return _name->boundsIn(_field);
}

void TankReadout::showMarker(bool shown) {
    // The bounce never ends by itself, so it has to be removed before the fade as well as before a
    // new bounce.
    removeTweens(*_marker);
    if (!shown) {
        // Only the alpha changes. The visible flag belongs to showAlive, so a marker that is asked
        // for on a dead tank or on someone else's stays unseen.
        tween(*_marker, MARKER_FADE_SECONDS).fadeTo(0);
        return;
    }
    _marker->setY(MARKER_LOW_Y);
    _marker->setScale(1);
    _marker->setAlpha(1);
    tween(*_marker, MARKER_BOUNCE_SECONDS).yTo(MARKER_HIGH_Y).scaleTo(1.2, 0.8).ease(Ease::InOut).forever().reverse();
}

void TankReadout::addMemoryWeaponRow(Ref<DisplayObject> row) {
    // Only the height is set; the row's x is the caller's to choose.
    row->setY(MEMORY_ROW_Y);
    _badges->addChild(std::move(row));
}

void TankReadout::showWeapon(std::string_view weaponID, int level, bool holdVisible) {
    putAway(*_weaponIcon);
    // Put away even when the new weapon has no level, or the last weapon's badge would stay beside
    // it.
    putAway(*_weaponLevel);

    const Texture texture = assetsKesh().findTexture(concat("weapon_icon_", weaponID));
    // A weapon without an icon of its own gets the common unknown one.
    _weaponIcon->setTexture(texture ? texture : keshTexture("weapon_icon_unknown"));
    _weaponIcon->showLoader("short");
    popUp(*_weaponIcon, holdVisible);
    if (level > 0) {
        _weaponLevel->updateLevel(level);
        _weaponLevel->showLoader("long", true);
        popUp(*_weaponLevel, holdVisible);
    }
}

void TankReadout::hideWeapon() {
    for (WeaponIcon* icon : std::initializer_list<WeaponIcon*>{_weaponIcon, _weaponLevel}) {
        // Ends the pop and the slow fade first, so that this faster fade alone sets the alpha.
        // Putting the icon away waits for its end; a showWeapon in between removes the tween, so
        // the new icon is not hidden by it.
        removeTweens(*icon);
        tween(*icon, SHOT_WEAPON_FADE_TIME).fadeTo(0).onComplete([icon] { putAway(*icon); });
    }
}

void TankReadout::showIceDamage(double damage) {
    // A new hit replaces the number that is still rising, so two never overlap.
    _iceDamage.disposeAndReset();
    _iceDamage = _labels->addChild(make<TextBox>(concat("-", MathUtil::round(damage, 1)),
                                                 TextBoxFormat::body(24, ICE_DAMAGE_COLOR).leftToRight()));
    _iceDamage->setShadow(TEXT_OUTLINE);
    _iceDamage->setPivot(_iceDamage->width() / 2, _iceDamage->height() / 2);
    _iceDamage->setY(ICE_DAMAGE_Y);
    // The number waits 0.15 seconds, then rises from -125 to -160 within 0.8 while it fades, and
    // is disposed of.
    tween(*_iceDamage, 0.8).yTo(ICE_DAMAGE_Y - ICE_DAMAGE_RISE).fadeTo(0).ease(Ease::Out).delay(0.15).thenDispose();
}

void TankReadout::comeToRest() {
    removeTweens(*_marker);
    putAway(*_weaponIcon);
    putAway(*_weaponLevel);
    _iceDamage.disposeAndReset();
}

}  // namespace brannoc
