#pragma once
/// Shows how full the piggy bank is, how long it lasts, and what breaking it costs.

#include "platform/display/Sprite.h"
#include "protocol/PiggyBank.h"

namespace brannoc {

class ProgressBar;
class TextBox;
class TextBoxFormat;
class TwoLineButton;

/// It raises TRIGGERED when the player wants to break a bank that may be broken.
class PiggyBankPopup final : public Sprite {
public:
    /// "2d 5h", "3h 7m" or "0m".
    static std::string formatRemaining(std::int64_t milliseconds);

    explicit PiggyBankPopup(MvpPiggyBankState state) : _state(std::move(state)) {}

    const MvpPiggyBankState& state() const { return _state; }
    void updateState(MvpPiggyBankState state);
    void setPending(bool pending);

private:
    void initialize() override;
    Ref<TextBox> addLine(const Rect& area, const TextBoxFormat& format);
    void addDiscount();
    /// Crossed out, when the discount asks for it.
    void addOldPrice();
    void refreshProgress();
    void refreshTimer();
    void refreshButton();
    void onSecond();
    void onPurchase();
    std::int64_t millisecondsLeft() const;
    std::int64_t phaseEnd() const;

    MvpPiggyBankState _state;
    std::int64_t _receivedAt = 0;
    bool _pending = false;
    bool _refreshRequested = false;
    double _width = 0;
    Ref<TextBox> _coins;
    Ref<TextBox> _badges;
    Ref<TextBox> _timer;
    Ref<TextBox> _body;
    Ref<ProgressBar> _bar;
    Ref<DisplayObject> _marker;
    Ref<DisplayObject> _oldPrice;
    Ref<TwoLineButton> _button;
};

}  // namespace brannoc
