#pragma once

/// A fuel can that empties from the top, and flashes when it runs dry.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;

class FuelIndicator final : public Sprite {
public:
    explicit FuelIndicator(double bodyHue = 0, bool emptySoundEnabled = true);

    double value() const { return _value.value_or(0); }
    /// From 0 to 1.
    void setValue(double value);
    /// Shows it empty without any alarm.
    void reset();

private:
    void showLevel(double share);
    void startAlarm();
    void stopAlarm();

    Ref<Image> _body;
    Ref<Image> _frame;
    bool _emptySoundEnabled;
    std::optional<double> _value;
};

}  // namespace brannoc
