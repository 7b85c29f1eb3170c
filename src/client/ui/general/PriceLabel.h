#pragma once

/// An amount behind the icon of its currency, or the word for something free.

#include "platform/display/Sprite.h"
#include "protocol/Currency.h"
#include "protocol/WireWord.h"

#include <string>

namespace brannoc {

class Image;
class TextBox;

struct Price {
    /// 0 is free; below 0 there is nothing to show.
    double amount = 0;
    /// Outside the set, the shop's money, shown as its word; or nothing.
    WireWord<Currency> currency = {};
    /// The text that stands for an amount of 0.
    std::string freeTextKey = "free";
};

/// A price that the player cannot afford when the label is made is red.
class PriceLabel : public Sprite {
public:
    explicit PriceLabel(Price price, int fontSize = 18);

    const std::string& text() const;
    void setColor(Color color);

    /// A tick, and "claimed" or "sold out".
    void setAsPurchased();
    /// As the former price of a discounted pack: rounded up, grey and struck through.
    void setAsCrossedOver();

protected:
    void initialize() override;

private:
    void showCurrency(Color textColor);
    void showIcon(std::string_view texture);
    void arrange();

    Price _price;
    int _fontSize;
    /// The currency's icon or, lacking one, its id.
    Ref<DisplayObject> _symbol;
    Ref<TextBox> _amount;
    Ref<Image> _cross;
};

}  // namespace brannoc
