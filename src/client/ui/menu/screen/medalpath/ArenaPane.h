#pragma once

/// The card of one arena: its picture, its range of medals, and the gifts along the way.

#include "platform/display/Sprite.h"

#include <set>

namespace brannoc {

class MedalGiftMarker;
class MedalProgressBar;
struct MedalPathReward;

/// Raised by a path pane that is tapped, with its arena.
inline constexpr EventType<int> OPEN_CARTRIDGES{"arenaOpenCartridges"};
/// Raised by a path pane when a gift that the player has reached is tapped.
inline constexpr EventType<MedalGiftMarker*> CLAIM_GIFT{"claimGift"};

/// The locale key of its name.
std::string arenaTitleKey(int arena);

class ArenaPane final : public Sprite {
public:
    static constexpr double WIDTH = 500;
    static constexpr double HEIGHT = 312;

    enum class Role {
        /// On the battle tab: it looks ahead to the next gift, and leads to the medal path.
        Main,
        /// On the medal path: its bar hangs below it, and its gifts can be tapped.
        Path,
    };

    /// The pane of the arena in which this count lies.
    ArenaPane(int medal, Role role);

    /// A path pane of the player's own arena.
    bool isCurrent() const;

    /// The gifts are hidden until their states are first given.
    void considerGiftStates(const std::vector<MedalPathReward>& states);
    /// Brings the main pane up to the player's count.
    void reset();

    Rect localBounds() const override { return {0, 0, WIDTH, HEIGHT}; }

private:
    void nameShownGift();
    void initialize() override;
    void build();
    void addPicture();
    void addBar();
    void addGifts();
    void addPlayerMark();
    void plantFlag(const MedalGiftMarker& gift);
    void onTap();

    int minMedal() const;
    int maxMedal() const;

    Role _role;
    int _arena;
    /// The player's count, as far as this arena goes.
    int _consideredMedal = 0;
    Ref<MedalProgressBar> _bar;
    std::vector<Ref<MedalGiftMarker>> _gifts;
    Weak<DisplayObject> _shownGiftFoot;
    std::set<int> _flags;
};

}  // namespace brannoc
