#pragma once

/// One tab of the dock. It widens and lights up when it is selected, and carries a count and a status badge.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class ImageButton;
class SmallBadge;
class TextBox;

struct DockTab {
    const char* screenID;
    /// "left", "mid" or "right": the shape of its background.
    const char* place;
    /// Also the button's display name.
    const char* icon;
    const char* labelKey;
    Rect grid;
    int unlockLevel = 0;
};

/// It bubbles TRIGGERED.
class DockButton final : public Sprite {
public:
    explicit DockButton(const DockTab& tab);

    const DockTab& tab() const { return _tab; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    /// Hidden at 0.
    void updateBadge(int count);
    /// An empty name hides it.
    void setStatusBadge(std::string_view textureName);

    /// The background alone: badges hang over its edge, and must not push the neighbours.
    Rect localBounds() const override;

private:
    void addLabel();
    void placeBadges();

    DockTab _tab;
    Ref<ImageButton> _button;
    Ref<Image> _icon;
    Ref<TextBox> _label;
    Ref<SmallBadge> _badge;
    Ref<Image> _statusBadge;
    double _restingWidth = 0;
    double _selectedWidth = 0;
    bool _selected = false;
};

}  // namespace brannoc
