/*
 * Builds a row of a currency symbol and an amount, and can restyle it later as bought or as a
 * struck-out former price. initialize() picks the text, the symbol and the colour from the price;
 * the setters work on the amount it creates, so they come after it. initialize() and both
 * restylings end their changes of text and symbol with arrange(), which sets the two side by side
 * again. The stroke is laid last, since it is measured from the arranged amount.
 */
#include "client/ui/general/PriceLabel.h"

#include "client/lang/TextManager.h"
#include "client/server/model/PlayerWallet.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr Color UNAFFORDABLE_COLOR = 0xFF9999;
constexpr Color CROSSED_COLOR = 0xBCBCBC;
/// An icon is this much larger than the font.
constexpr double ICON_EXTRA = 6;
constexpr double SYMBOL_GAP = 4;
constexpr double MIN_CROSS_WIDTH = 8;

// True for a currency of the set that the wallet does not hold. An amount of 0 in such a currency
// shows as the figure 0 beside its icon, not as the free text.
bool isWildCard(const WireWord<Currency>& currency) {
    return currency.value() && !isWalletCurrency(currency.value());
}

// Only gems and coins are compared with the wallet, so a price in another currency counts as
// affordable. A price equal to the balance is affordable too.
bool canAfford(const Price& price) {
    return !(price.currency == Currency::Gem && price.amount > PlayerWallet::gem()) &&
           !(price.currency == Currency::Coin && price.amount > PlayerWallet::coin());
}

/// Rounded up as a shop would: to a whole number below 100, and to two digits above.
std::string formerPriceText(double amount) {
    if (amount < 100) {
        return fixedText(std::ceil(amount), 2);
    }
    // A tenth of the leading power of ten, which keeps two digits: for 1234 the step is 100, and
    // ceil(12.34) * 100 gives 1300.
    const double step = std::pow(10, std::floor(std::log10(amount)) - 1);
    return StringUtil::thousandSeparated(std::ceil(amount / step) * step);
}

Ref<TextBox> makeText(std::string text, int size, Color color) {
    return make<TextBox>(std::move(text), TextBoxFormat::title(size, color).singleLine());
}

}  // namespace

PriceLabel::PriceLabel(Price price, int fontSize) : _price(std::move(price)), _fontSize(fontSize) {}

void PriceLabel::initialize() {
    const Color color = canAfford(_price) ? COLOR_WHITE : UNAFFORDABLE_COLOR;
    _amount = addChild(makeText("", _fontSize, color));
    // A free price gets its word and no symbol. A negative amount passes both branches, so the
    // text stays empty.
    if (_price.amount == 0 && !isWildCard(_price.currency)) {
        _amount->setText(TextManager::getString(_price.freeTextKey));
    } else if (_price.amount >= 0) {
        _amount->setText(StringUtil::thousandSeparated(_price.amount));
        showCurrency(color);
    }
    arrange();
}

const std::string& PriceLabel::text() const {
    return _amount->text();
}

void PriceLabel::setColor(Color color) {
    _amount->setColor(color);
}

void PriceLabel::setAsPurchased() {
    // An earlier stroke was sized for the text that is about to be replaced.
    _cross.disposeAndReset();
    showIcon("medal_path_gift_tick");
    _amount->setText(TextManager::getString(_price.amount == 0 ? "claimed" : "sold_out"));
    arrange();
}

void PriceLabel::setAsCrossedOver() {
    _cross.disposeAndReset();
    // A free price keeps its word, which is then struck through like an amount.
    if (_price.amount > 0) {
        _amount->setText(formerPriceText(_price.amount));
    }
    _amount->setColor(CROSSED_COLOR);
    if (auto* icon = dynamic_cast<Image*>(_symbol.get())) {
        // A tint alone leaves a coloured icon coloured, and it would stand out from the struck amount.
        icon->setFilter(ColorMatrix().saturation(-1));
        icon->setColor(CROSSED_COLOR);
    } else if (auto* id = dynamic_cast<TextBox*>(_symbol.get())) {
        id->setColor(CROSSED_COLOR);
    }
    // Has to come before the stroke is measured, because the new text can move the amount.
    arrange();

    if (!trim(text()).empty()) {
        // Level with the amount's figures rather than its box: a Persian face draws them well below the top of the
        // box, and a stroke from corner to corner of the box would pass over them.
        _amount->validate();
        const TextField& field = _amount->textField();
        const Rect glyphs = field.glyphBounds();
        const Rect struck = glyphs.isEmpty() ? _amount->bounds() : field.transformTo(this).apply(glyphs);
        _cross = addChild(make<Image>(keshTexture("price_cross_over")));
        // The stroke starts at the label's left edge and ends at the amount's right edge, so it
        // crosses the symbol as well.
        _cross->setSize(std::max(MIN_CROSS_WIDTH, _amount->bounds().right()), struck.height);
        _cross->setY(struck.y);
        _cross->setTouchable(false);
    }
}

void PriceLabel::showCurrency(Color textColor) {
    const WireWord<Currency>& currency = _price.currency;
    if (currency.value()) {
        // The texture is named after the currency's word. A word outside the set is shown as text
        // instead, and an empty one leaves no symbol.
        showIcon(concat("icon_", currency.word()));
    } else if (!currency.empty()) {
        _symbol = addChild(makeText(std::string(currency.word()), _fontSize, textColor));
    }
}

void PriceLabel::showIcon(std::string_view texture) {
    _symbol.disposeAndReset();
    _symbol = addChild(make<Image>(keshTexture(texture)));
    _symbol->scaleToFit(_fontSize + ICON_EXTRA, _fontSize + ICON_EXTRA);
}

void PriceLabel::arrange() {
    // Both parts are centred on the taller one: with a symbol 24 by 24 and an amount 20 high, the
    // symbol stays at y 0 and the amount goes to x 28, y 2.
    const double height = std::max(_amount->height(), _symbol ? _symbol->height() : 0);
    if (_symbol) {
        _symbol->setY(roundHalfUp((height - _symbol->height()) / 2));
    }
    _amount->setX(_symbol ? roundHalfUp(_symbol->width() + SYMBOL_GAP) : 0);
    _amount->setY(roundHalfUp((height - _amount->height()) / 2));
}

}  // namespace brannoc
