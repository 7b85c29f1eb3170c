#pragma once

/// An options button that folds out a column of icon buttons below it.

#include "client/ui/theme/StyleNames.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

class Button;

/// A tap on an item leaves it open.
class ToggleMenu : public Sprite {
public:
    /// Hands the button back, for owners that name it or change its icon.
    Ref<Button> addButton(std::string_view icon, std::function<void()> onTap,
                          std::string styleName = styles::SIMPLE_BUTTON);

    bool isExpanded() const { return _expanded; }
    void collapse();

protected:
    void initialize() override;

private:
    void toggle();
    void setExpanded(bool expanded);

    Ref<Button> _optionsButton;
    std::vector<Ref<Button>> _items;
    bool _expanded = false;
};

}  // namespace brannoc
