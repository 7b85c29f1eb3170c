#pragma once

/// The lobby's large picture of a tank, with its hero and the levels of its parts.

#include "battle/config/GameConfig.h"
#include "client/ui/menu/component/cartridge/TankLevelBadges.h"

namespace brannoc {

class AnimatedSkeleton;
class Image;
class Texture;
class WinnerGlow;

/// Raised by a tank with the id of the part that was tapped.
inline constexpr EventType<std::string> SELECT_TANK_COMPONENT{"SELECT_TANK_COMPONENT"};

/// Its origin is the ground under the tank, which takes about 700 by 550.
class TankVision : public Sprite {
public:
    explicit TankVision(const battle::TankScheme& scheme, LevelDisplay levels = LevelDisplay::Average,
                        bool showLightRay = false);

    /// Keeps the side that it faces and its aim; the outline and the winner's glow end.
    void resetArt(const battle::TankScheme& scheme);
    /// No range is the global one.
    void setLevelRange(std::optional<CartridgeLevelRange> range);
    void hideGround();

    /// A tank that stands on the right faces left, where an aim of PI is straight ahead.
    void flipBody(bool isRight);
    /// Radians, clockwise from the right.
    void setAimAngle(double angle);

    /// Squashes it, and lets it spring back.
    void startle(double power);
    /// Outlines the base or the cannon, or has the hero perform.
    void boldComponent(battle::CardKind part, Color color);
    void startWinnerGlow(Color color);
    void stopWinnerGlow();

    /// At rest, however it is squashed just now, and without the hero, the ground and the badges.
    Rect getArtBounds(const DisplayObject& space) const;
    Rect getCannonBounds(const DisplayObject& space) const;
    Rect getBaseBounds(const DisplayObject& space) const;

private:
    void drawParts();
    void drawHero();
    void pose();
    Ref<Image> addPart(Texture texture, battle::FieldPoint pivot, const std::string& id);
    void reportTaps(DisplayObject& part, const std::string& id);

    battle::TankScheme _scheme;
    bool _isRight = false;
    double _aimAngle = 0;

    Ref<Image> _ground;
    Ref<WinnerGlow> _winnerGlow;
    /// What is squashed: the outline, the art and the badges.
    Ref<Sprite> _body;
    Ref<Sprite> _outline;
    Ref<Sprite> _art;
    Ref<TankLevelBadges> _badges;

    Ref<Image> _back;
    Ref<Image> _base;
    Ref<Image> _barrel;
    Ref<Image> _front;
    Ref<Image> _overlay;
    Ref<AnimatedSkeleton> _hero;
};

}  // namespace brannoc
