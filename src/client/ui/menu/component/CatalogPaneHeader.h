#pragma once

/// The top row of a CatalogPane: its title, and a close button that hangs over the corner.

#include "platform/controls/Header.h"

namespace brannoc {

class Button;
class TextBox;

class CatalogPaneHeader final : public Control, public Titled {
public:
    static Ref<Button> makeCloseButton();

    /// The title's room begins `titleStart` from the side where the reading starts. `action` may be null.
    CatalogPaneHeader(double titleStart, double height, Ref<Button> closeButton, Ref<Button> action);

    void setTitle(const std::string& title) override;

private:
    void arrange() override;

    double _titleStart;
    Ref<TextBox> _title;
    Ref<Button> _closeButton;
    Ref<Button> _action;
};

}  // namespace brannoc
