#pragma once

/// A square icon button of the lobby, which can call for attention with a glow and a notice badge.

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <string>
#include <string_view>

namespace brannoc {

class Button;
class Image;

/// It stands centred on its origin, and bubbles TRIGGERED.
class MenuButton : public Sprite {
public:
    enum class Notice { None, Reward, Attention };

    /// Without a style it has no skin until `setStateSkins`.
    explicit MenuButton(std::string styleName = {});

    /// The icon takes the size of `sizeReference`, if there is one.
    void setIcon(std::string_view texture, Color tint = COLOR_WHITE, const Texture& sizeReference = {});
    /// A state without a texture looks like `up`. An empty `up` takes the skin away.
    void setStateSkins(std::string_view up, std::string_view down = {}, std::string_view disabled = {});

    bool isEnabled() const;
    void setEnabled(bool enabled);

    /// A reward's badge pulses.
    void setNoticeBadge(Notice notice);

    void startGlow();
    void stopGlow();

    /// The button at rest: neither glow nor badge takes room in a layout.
    Rect localBounds() const override;

protected:
    void initialize() override;

private:
    Ref<Image> addRing(std::string_view texture);
    void centerParts();

    std::string _styleName;
    Ref<Image> _fastRing;
    Ref<Image> _slowRing;
    Ref<Button> _button;
    Ref<Image> _badge;
    /// From the button's top left corner to the badge's middle: its top left corner stands out past the button's by
    /// the same amount on both sides, whatever its shape.
    Point _badgeInset;
    Notice _notice = Notice::None;
};

}  // namespace brannoc
