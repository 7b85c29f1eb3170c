#pragma once
/// Announces a coming change of prices, and counts down to it.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class TextBox;
class TextBoxFormat;
struct PriceTransition;

class ShopPriceTransitionPage final : public LayoutGroup {
public:
    /// Raised once, and never before the next frame.
    static constexpr EventType<> EXPIRED{"priceTransitionExpired"};
    /// "1d 01:01:01"
    static std::string formatRemaining(int seconds);

    explicit ShopPriceTransitionPage(const PriceTransition& transition);

private:
    Ref<TextBox> addLine(std::string text, const TextBoxFormat& format);
    void countDown();

    int _secondsLeft;
    Ref<TextBox> _time;
    Timer _timer;
};

}  // namespace brannoc
