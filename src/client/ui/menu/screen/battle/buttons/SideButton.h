#pragma once

/// The base of the buttons at the battle tab's right edge. Each leads to a feature, and tells by its colour and its
/// badge how that stands. They are listed in SideButtonTable.cpp.

#include "client/ui/general/MenuButton.h"

namespace brannoc {

/// Once the last tutorial battle is passed.
bool isTutorialFinished();

/// A subclass listens in `initialize` for whatever else changes its look, and calls `refresh`.
class SideButton : public MenuButton {
public:
    /// Called once it is in the lobby, and after each stats answer and shop configuration.
    virtual void refresh() = 0;

protected:
    enum class Tint {
        /// Locked.
        Gray,
        /// Nothing is pending.
        Blue,
        /// A reward waits, or a friend is online.
        Green,
        /// Something wants attention.
        Yellow,
    };

    /// A neon button, whose icons are the prefix and a colour: "icon_todo_".
    SideButton(std::string name, std::string iconPrefix);
    /// One in the shop's colours, whose icon never changes.
    struct OfferIcon {
        std::string texture;
    };
    SideButton(std::string name, OfferIcon icon);

    void initialize() override;
    /// The tap has made its sound already.
    virtual void onTap() = 0;

    void setLook(Tint tint, Notice notice = Notice::None);
    /// An absent button leaves no gap in the column.
    void setPresent(bool present);
    /// Says so in a callout when the tutorial is not finished.
    bool requireTutorial();

private:
    std::string _iconPrefix;
    std::string _offerIcon;
};

}  // namespace brannoc
