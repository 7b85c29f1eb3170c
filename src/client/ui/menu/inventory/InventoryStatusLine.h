#pragma once

/// A line of status, with a button beside it while the pending operation can be sent again.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;
class TextBox;

/// It leaves its layout while it has neither.
class InventoryStatusLine final : public LayoutGroup {
public:
    static constexpr double HEIGHT = 48;

    explicit InventoryStatusLine(double width);

    void show(std::string status);

private:
    Ref<TextBox> _text;
    Ref<Button> _retry;
};

}  // namespace brannoc
