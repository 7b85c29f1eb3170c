#pragma once

/// One fact in a catalogue: an icon, and a value under its description.

#include "platform/controls/Control.h"

#include <optional>
#include <string_view>

namespace brannoc {

class TextBox;

/// As large as its background until it is given a width. From right to left it reads from the right: the icon at the
/// right end and the lines beside it.
class CatalogItem : public Control {
public:
    CatalogItem(std::string_view iconName, std::string value, std::string description, Color valueColor = COLOR_WHITE);

    /// A value that may be about to change: "3", or "3 ► 4" in green, written "4 ► 3" from right to left, which
    /// the screen shows as "3 ► 4".
    static Ref<CatalogItem> createChangeItem(std::string_view iconName, const std::string& current,
                                             const std::optional<std::string>& next, std::string description);
    /// The same for a property that counts in levels.
    static Ref<CatalogItem> createLevelItem(std::string_view property, int level, std::optional<int> nextLevel = {});

    const std::string& value() const { return _valueText; }
    void setValueColor(Color color);
    /// Empties both texts and types them in again, each letter with a pulse if a factor is given.
    void revealText(std::optional<double> pulse = {});

private:
    void arrange() override;

    std::string _valueText;
    std::string _descriptionText;
    Ref<DisplayObject> _icon;
    Ref<TextBox> _value;
    Ref<TextBox> _description;
};

}  // namespace brannoc
