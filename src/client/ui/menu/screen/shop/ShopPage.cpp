/*
 * Lays out one page of packs from a shop record and reports which of its offers have been in view.
 * A record passes through prepareRecord first, then the page takes its own copy and initialize
 * builds frame, title and tiles from that. Allowed packs go to addPack, at once or through
 * staggered delayed calls, so packs() can return fewer than the record lists while an animated
 * page is still filling. On an offers page, markOffersSeen reads back the packs that addPack
 * placed and passes the visible ones on.
 */
#include "client/ui/menu/screen/shop/ShopPage.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {

namespace {

constexpr Rect FRAME_GRID{10, 32, 20, 30};
constexpr double SIDE_PADDING = 20;
constexpr double HEADER_HEIGHT = 32;
constexpr double TILE_GAP = 5;
constexpr double TILE_WIDTH = 210;
constexpr double MIN_PACK_HEIGHT = 150;
constexpr double MAX_PACK_HEIGHT = 250;
/// Taken from the row's height before it is shared among the rows of packs.
constexpr double ROWS_ALLOWANCE = 20;
constexpr double PACK_STAGGER_SECONDS = 0.05;
constexpr double FADE_SECONDS = 0.2;

constexpr std::pair<std::string_view, Color> HEADER_COLORS[] = {{"blue", 0xC2E5FF},   {"green", 0xC7FFC2},
                                                                {"orange", 0xFFDFC2}, {"pink", 0xFFC2FE},
                                                                {"purple", 0xE4C2FF}, {"yellow", 0xFFFCC2}};

// Nothing for an unknown name, so that callers choose their own fallback: makeFrame takes the blue
// frame, the title takes white.
std::optional<Color> headerColor(std::string_view name) {
    for (const auto& [each, color] : HEADER_COLORS) {
        if (each == name)
            return color;
    }
    return std::nullopt;
}

}  // namespace

Ref<DisplayObject> ShopPage::makeFrame(std::string_view color) {
    return make<Image>(keshTexture(concat("shop_page_frame_", headerColor(color) ? color : "blue")), FRAME_GRID);
}

void ShopPage::prepareRecord(ShopPageListing& record, double rowHeight) {
    // Stable, so packs that share a position keep the order in which the record lists them.
    if (record.id == PAGE_ID_DAILY_DEALS)
        std::ranges::stable_sort(record.packs, {}, &PackListing::position);
    if (record.rows <= 1)
        return;
    // With a row 500 high, two rows give (500 - 20) / 2 = 240 and three give 160. A row 700 high
    // with two rows gives 340, which is cut to 250, and a row without height yet gives the minimum
    // of 150.
    const double height = std::clamp((rowHeight - ROWS_ALLOWANCE) / record.rows, MIN_PACK_HEIGHT, MAX_PACK_HEIGHT);
    for (PackListing& pack : record.packs) {
        // The negated test also takes in a height that is not a number. A height once set stays,
        // so preparing the same record again changes nothing.
        if (!(pack.panelHeight > 0) && ShopPackage::read(pack).isAllowedForActiveServer())
            pack.panelHeight = height;
    }
}

// The later initializers read _record, not the parameter that was moved from, and so depend on
// _record being declared first. The offer scope is fixed here, and markOffersSeen reports under it
// however long the page lives.
ShopPage::ShopPage(ShopPageListing record, bool animated)
    : LayoutGroup(VerticalLayout{.padding = {.horizontal = SIDE_PADDING, .top = HEADER_HEIGHT},
                                 .hAlign = HAlign::Center,
                                 .vAlign = VAlign::Center}),
      _record(std::move(record)),
      _animated(animated),
      _isOffersPage(ShopOfferAttention::isOffersPage(_record.id)),
      _offerScope(ShopOfferAttention::instance().scope()) {}

void ShopPage::initialize() {
    // The title below looks up its text by this name, and the row finds the page by it.
    setName(_record.id);
    setBackgroundSkin(makeFrame(_record.color));
    _title = addFrontChrome(make<TextBox>(TextManager::getString(name()),
                                          TextBoxFormat::body(14, headerColor(_record.color).value_or(COLOR_WHITE))));
    _title->setX(SIDE_PADDING);
    _title->centerGlyphsVertically(HEADER_HEIGHT / 2);
    // Keeps the frame wide enough for its title when the packs are few: a title 200 wide asks for
    // 240.
    setMinWidth(_title->width() + 2 * SIDE_PADDING);

    const int rows = std::max(1, _record.rows);
    // The packs start where the reading does.
    const bool fromTheRight = isRightToLeft();
    // An offers page is one line of packs whatever its record's row count says; other pages fill
    // columns of `rows` tiles.
    _tiles = addChild(make<LayoutGroup>(
        _isOffersPage ? Layout(HorizontalLayout{.gap = TILE_GAP, .vAlign = VAlign::Center, .reversed = fromTheRight})
                      : Layout(TiledColumnsLayout{
                            .rows = rows, .gap = TILE_GAP, .squareTiles = false, .reversed = fromTheRight})));
    // A pack that this server does not show keeps its place in the stagger, as it does in the list.
    for (std::size_t index = 0; index < _record.packs.size(); ++index) {
        ShopPackage package = ShopPackage::read(_record.packs[index]);
        if (!package.isAllowedForActiveServer())
            continue;
        if (_animated) {
            // The pack at index 3 comes after 0.15 seconds. The call holds its own copy, because
            // the loop's package is gone by then.
            delayCall(PACK_STAGGER_SECONDS * static_cast<double>(index), [this, package] { addPack(package); });
        } else {
            addPack(std::move(package));
        }
    }
}

void ShopPage::arrange() {
    LayoutGroup::arrange();
    // The title starts where the reading does: at the right of its strip in a right-to-left language.
    if (isRightToLeft())
        _title->setX(actualWidth() - SIDE_PADDING - _title->width());
}

void ShopPage::addPack(ShopPackage package) {
    ShopPack& pack = *_tiles->addChild(make<ShopPack>(package, _isOffersPage, TILE_WIDTH));
    pack.refreshTouchable();
    listen(pack, TRIGGERED, [this, &pack] { bubble(PACK_TAPPED, &pack); });
    // The price must be present and 0: a pack whose price is missing does not shine as a free one.
    if (package.isClaimable() && package.price && package.price->amount == 0 && !pack.isSoldOut())
        pack.panel().startShine();
    // Until the fade has ended the pack's alpha is below 1, which also keeps markOffersSeen from
    // counting it.
    if (_animated) {
        pack.setAlpha(0);
        tween(pack, FADE_SECONDS).fadeTo(1);
    }
}

std::vector<ShopPack*> ShopPage::packs() const {
    std::vector<ShopPack*> packs;
    // The cast holds because addPack, which adds nothing but ShopPack, is what fills _tiles.
    for (DisplayObject* tile : _tiles->children())
        packs.push_back(static_cast<ShopPack*>(tile));
    return packs;
}

void ShopPage::markOffersSeen(const Rect& visibleArea) const {
    if (!_isOffersPage)
        return;
    std::vector<std::string> identities;
    for (const ShopPack* pack : packs()) {
        const Rect whole = pack->stageBounds();
        const Rect shown = whole.intersection(visibleArea);
        // Compares areas: of a pack 210 by 200, a strip 105 wide is exactly half and counts, one
        // 104 wide does not. The empty test keeps out a pack without any area, for which 0 >= 0
        // would hold.
        if (pack->alpha() >= 1 && !pack->isSoldOut() && !shown.isEmpty() &&
            2 * shown.width * shown.height >= whole.width * whole.height)
            identities.push_back(ShopOfferAttention::offerIdentity(pack->package().listing));
    }
    ShopOfferAttention::instance().markSeen(identities, _offerScope);
}

}  // namespace brannoc
