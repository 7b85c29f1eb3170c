/*
 * Stacks a pack's subtitle, progress, items and prices in a column over a tappable background,
 * then settles the size from what the column needs. The order in initialize() matters: the column
 * must be filled before it is measured, and selling out needs the finished parts. Later calls swap
 * texts, prices and alpha but leave the settled size as it is.
 */
#include "client/ui/menu/screen/shop/ShopPackPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/server/model/PlayerCollection.h"
#include "client/stage/Assets.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/menu/screen/shop/ShopItemArt.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "protocol/PackKinds.h"

#include <algorithm>

namespace brannoc {

namespace {

constexpr double MIN_WIDTH = 160;
constexpr double HEADER_HEIGHT = 36;
constexpr double SUBTITLE_HEIGHT = 22;
constexpr double COUNTDOWN_HEIGHT = 30;
constexpr double SUMMARY_WIDTH = 290;
constexpr double PRICE_HEIGHT = 30;
constexpr double SOLD_OUT_ALPHA = 0.6;
constexpr Color SUBTITLE_COLOR = 0x0B104F;

// The measures that go with a background: its stretch grid, the space kept free at the edges, the
// gap between rows and the least width.
struct Variant {
    Rect grid;
    Insets padding;
    double gap;
    double minWidth;
};
constexpr Variant PLAIN{{24, 44, 112, 150}, {.all = 10, .top = 2}, 0, MIN_WIDTH};
constexpr Variant RIBBON{{70, 76, 100, 164}, {.all = 40, .top = 20, .bottom = 20}, 5, 260};

const Variant& variantOf(const ShopPackage& package) {
    return package.hasRibbon ? RIBBON : PLAIN;
}

// Emotes and skins can be owned; other types always give false, so a card or currency pack is not
// closed by this. A skin counts when its card is found and lists the item's graphic.
bool isOwned(const PackItem& item) {
    if (item.type == PackItemType::Emote)
        return PlayerCollection::isEmoteOwned(item.id);
    const OwnedCard* card = item.type == PackItemType::Skin ? PlayerCollection::findCartridge(item.id) : nullptr;
    return card && std::ranges::count(card->ownedSkins, item.graphic) > 0;
}

TextBoxFormat subtitleFormat() {
    return TextBoxFormat::body(14, SUBTITLE_COLOR).centered();
}

}  // namespace

// The height may still be 0 here, which settleSize() replaces by the content's height. The size is
// read from the member because the parameter has been moved from; this relies on _package being
// declared before _size.
ShopPackPanel::ShopPackPanel(ShopPackage package, bool groupCartridges, double minWidth)
    : _package(std::move(package)),
      _groupCartridges(groupCartridges),
      _size(std::max(minWidth, _package.panelWidth), _package.panelHeight) {}

void ShopPackPanel::initialize() {
    _background = addChild(make<ShinyButton>("", styles::TRANSPARENT_BUTTON));
    _background->setSkin(make<Image>(keshTexture(_package.background), variantOf(_package).grid));
    // The contents are siblings of the background and not its children, so a background that
    // shrank under a tap would part from them.
    _background->setScaleWhenDown(1);
    listen(*_background, TRIGGERED, [this] { dispatch(TRIGGERED); });

    _column = addChild(make<LayoutGroup>(
        VerticalLayout{.gap = variantOf(_package).gap, .hAlign = HAlign::Center, .vAlign = VAlign::Bottom}));
    // Lets taps on the contents reach the background.
    _column->setTouchable(false);
    addSubtitle();
    if (!_package.progressText.empty())
        _column->addChild(make<TextBox>(_package.progressText, TextBoxFormat::title(18).leftToRight()))->setShadow();
    addItems();
    _prices = _column->addChild(make<LayoutGroup>(VerticalLayout{.hAlign = HAlign::Center, .vAlign = VAlign::Bottom}));
    refreshPrice();
    // Fixed by the first count of labels: an old and a new price take 60. When the old one goes at
    // selling out, the row keeps its height and the other label stays at the bottom.
    _prices->setHeight(PRICE_HEIGHT * _prices->numChildren());
    settleSize();

    // A pack of several items stays on sale even if the player owns some of them.
    if (_package.soldOut || (_package.contents.size() == 1 && isOwned(_package.contents.front())))
        setSoldOut();
}

void ShopPackPanel::addSubtitle() {
    // The loyalty summary may wrap within a fixed width. Other subtitles are a single line that
    // shrinks to the panel: a ribbon pack with no width set gets 260 less its sides of 40 each, so
    // 180.
    if (_package.kind == ShopPackage::Kind::Loyalty) {
        _subtitle = make<TextBox>(_package.subtitle, subtitleFormat());
        _subtitle->setWidth(SUMMARY_WIDTH);
    } else {
        const Variant& variant = variantOf(_package);
        _subtitle = make<TextBox>(std::max(_size.x, variant.minWidth) - variant.padding.width(),
                                  _package.remainingSeconds ? COUNTDOWN_HEIGHT : SUBTITLE_HEIGHT, _package.subtitle,
                                  subtitleFormat().singleLine().shrinkTo());
    }
    _column->addChild(_subtitle);
}

void ShopPackPanel::addItems() {
    // What the pack gives reads from where the reading starts.
    _items = _column->addChild(make<LayoutGroup>(
        HorizontalLayout{.gap = 5, .hAlign = HAlign::Center, .vAlign = VAlign::Center, .reversed = isRightToLeft()}));
    Ref<LayoutGroup> giftBox;
    for (const PackItem& item : _package.contents) {
        const bool isGift = _groupCartridges && item.type == PackItemType::Cartridge;
        // Made at the first card, so the box stands where that card would, and a pack without
        // cards shows no empty box. Later cards join it even when other items come between.
        if (isGift && !giftBox)
            giftBox = _items->addChild(ShopItemArt::giftBox());
        (isGift ? giftBox : _items)->addChild(ShopItemArt::item(item));
    }
}

// Measures the column at its natural size first, and only then gives it a fixed one. A height or
// width set by the package is kept and the items shrink to it; otherwise the panel grows with its
// content.
void ShopPackPanel::settleSize() {
    const Variant& variant = variantOf(_package);
    const double top = variant.padding.top + HEADER_HEIGHT + variant.gap;
    const double needed = top + _column->height() + variant.padding.bottom;
    const double contentWidth = _package.panelWidth > 0 ? 0 : _column->width() + variant.padding.width();
    _size = {std::max({_size.x, variant.minWidth, contentWidth}), _size.y > 0 ? _size.y : needed};
    double itemScale = 1;
    // Only the items give way. If 300 is needed, 260 is there and the items are 160 high, they are
    // scaled to 1 - 40 / 160 = 0.75. When the excess is as large as the items, this step is
    // skipped, since the scale would fall to 0 or below.
    if (needed > _size.y && _items->height() > needed - _size.y)
        itemScale = 1 - (needed - _size.y) / _items->height();
    if (_package.panelWidth > 0) {
        const double row = std::max(1.0, _size.x - variant.padding.width());
        // The tighter of the two limits wins: a row of 280 for items 400 wide gives 0.7, even if
        // the height allowed 0.75.
        itemScale = std::min(itemScale, row / std::max(1.0, _items->width()));
    }
    if (itemScale < 1)
        _items->setScale(itemScale);

    _background->setSize(_size.x, _size.y);
    _column->setPosition(variant.padding.left, top);
    _column->setSize(_size.x - variant.padding.width(), _size.y - top - variant.padding.bottom);
    const auto title =
        addChild(make<TextBox>(Rect(variant.padding.left, variant.padding.top, _column->width(), HEADER_HEIGHT),
                               _package.title, TextBoxFormat::title(18).centered().singleLine().shrinkTo()));
    title->centerGlyphsVertically(variant.padding.top + HEADER_HEIGHT / 2);
    title->setTouchable(false);
}

void ShopPackPanel::setCountdownText(const std::string& text) {
    _subtitle->setFormat(
        (text.empty() ? subtitleFormat() : TextBoxFormat::body(18).centered().leftToRight()).singleLine().shrinkTo());
    // Alpha 0 takes the countdown's shadow off again when the subtitle returns.
    _subtitle->setShadow(text.empty() ? TextShadow{.alpha = 0} : TextShadow{});
    _subtitle->setText(text.empty() ? _package.subtitle : text);
}

void ShopPackPanel::refreshPrice() {
    // Rebuilt from nothing, so it can be called at any time after the row is made. The old price
    // is added first and stands above the current one.
    _prices->disposeChildren();
    if (const std::optional<Price> old = _package.oldPrice())
        _prices->addChild(make<PriceLabel>(*old))->setAsCrossedOver();
    if (_package.price) {
        const auto label = _prices->addChild(make<PriceLabel>(*_package.price));
        if (_package.soldOut)
            label->setAsPurchased();
    }
}

void ShopPackPanel::setSoldOut() {
    // Set before refreshPrice(), which reads it to drop the old price and mark the current one as
    // purchased.
    _package.soldOut = true;
    _background->stopShine();
    _background->setTouchable(false);
    _background->setAlpha(SOLD_OUT_ALPHA);
    _items->setAlpha(SOLD_OUT_ALPHA);
    refreshPrice();
}

// Changes the column and the row of items, not the background or the bounds.
void ShopPackPanel::setItemLayoutWidth(double width) {
    const double inner = std::max(0.0, width - variantOf(_package).padding.width());
    _column->setWidth(inner);
    // As wide as the column once it is drawn at its scale.
    _items->setWidth(inner / _items->scaleX());
}

void ShopPackPanel::startShine() {
    _background->startShine();
}

}  // namespace brannoc
