#pragma once

/// A small pill with a count, which hides while there is nothing to count. The count is in ASCII digits in every
/// language.

#include "platform/controls/LayoutGroup.h"

#include <string_view>

namespace brannoc {

class TextBox;

class SmallBadge : public LayoutGroup {
public:
    /// A colour that has no picture gives a green badge.
    explicit SmallBadge(int count, std::string_view color = "green");

    void updateValue(int count);

private:
    Ref<TextBox> _number;
};

}  // namespace brannoc
