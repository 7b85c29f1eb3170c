#pragma once

/// The lobby's bottom tab bar: shop, weaponry, battle, battalion and map.

#include "client/ui/menu/shell/LobbyTable.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class DockButton;

/// Raised by the dock with the screen of a tab that the player has chosen, and for the shop's when it is tapped again.
inline constexpr EventType<std::string> DOCK_SELECT{"dockSelect"};

/// Its origin is the middle of its bottom edge. It places itself on the design canvas.
class Dock final : public Sprite {
public:
    explicit Dock(std::vector<DockBadge> badges);

    /// A screen that belongs to no tab leaves none selected.
    void selectButton(std::string_view screenID);
    void updateBadges();

    /// Slides away for the screens that need the room, and back for the others.
    void followScreen(std::string_view screenID);
    void resizeViewport();

private:
    void onTapped(DockButton& button);
    void arrangeButtons();
    double restingY() const;

    std::vector<DockBadge> _badges;
    std::vector<Ref<DockButton>> _buttons;
    bool _hidden = false;
};

}  // namespace brannoc
