#pragma once

/// The cards of a choice between bundles of rewards, with a way back and a line for what stands in the way.

#include "client/server/model/RewardItem.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class ScrollContainer;
class TextBox;

/// It raises CHOICE_PICKED, and CLOSE for its back button.
class RewardChoices final : public Sprite {
public:
    explicit RewardChoices(std::vector<RewardOption> options);

    void resize(double width, double height);
    void setState(bool enabled, std::string message, bool pending);

private:
    void initialize() override;
    void addCards(double width, double height);
    void addCard(const RewardOption& option, const Rect& area);

    std::vector<RewardOption> _options;
    bool _enabled = false;
    std::vector<Ref<Button>> _buttons;
    Ref<TextBox> _title;
    Ref<TextBox> _message;
    Ref<DisplayObject> _spinner;
    Ref<ScrollContainer> _scroller;
};

}  // namespace brannoc
