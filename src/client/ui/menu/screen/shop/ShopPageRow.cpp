/*
 * Keeps the shop's pages in a horizontal scroller and adds, rebuilds and scrolls to them by id.
 * New pages go through addPage, which readies the record and works out the slot from the pages
 * already there, so they may arrive in any order. _waitingPageId remembers a page asked for before
 * it exists, and _scrollTarget the stop that a running scroll is heading for; the start of an
 * interaction clears both. The height given to packs comes from the row's own height, so place()
 * has to come before pages are added.
 */
#include "client/ui/menu/screen/shop/ShopPageRow.h"

#include "client/config/ShopConfig.h"
#include "client/lang/LanguageLoader.h"
#include "client/stage/Canvas.h"
#include "protocol/Shop.h"

#include <algorithm>
#include <cmath>

namespace brannoc {

namespace {

constexpr double SIDE_PADDING = 30;
constexpr double TOP_GAP = 4;
constexpr double DOCK_GAP = 18;
constexpr double PAGE_STAGGER_SECONDS = 0.25;
constexpr double SCROLL_SECONDS = 0.4;

/// From the right the row is drawn as its mirror image, so that its first page stands at the right and the row scrolls
/// on to the left; each page is turned back, to read as it is.
template <class Page>
Ref<Page> facingTheReader(Ref<Page> page) {
    if (isRightToLeft())
        page->setScaleX(-1);
    return page;
}

std::vector<std::string> configuredPageIds() {
    std::vector<std::string> ids;
    for (const ShopPageListing& page : shopPages())
        ids.push_back(page.id);
    return ids;
}

}  // namespace

ShopPageRow::ShopPageRow()
    : ScrollContainer(HorizontalLayout{
          .gap = 20, .padding = {.horizontal = SIDE_PADDING, .top = TOP_GAP, .bottom = DOCK_GAP}, .stretch = true}) {
    setScrollPolicies(ScrollPolicy::Auto, ScrollPolicy::Off);
    setScrollBarMode(ScrollBarMode::None);
    setSnapScrollPositionsToPixels(true);
    // Once the player takes hold of the row, a page added later must not pull it away, and the
    // next stop is counted from where the row lies.
    listen(*this, BEGIN_INTERACTION, [this] {
        _scrollTarget = nullptr;
        _waitingPageId.clear();
    });
    listen(*this, SCROLL_COMPLETE, [this] { _scrollTarget = nullptr; });
    if (isRightToLeft())
        setScaleX(-1);
}

void ShopPageRow::place(const Rect& area) {
    setSize(area.width, area.height);
    // Mirrored, the row extends to the left of its x, so it is hung from the right edge: an area
    // from 10 to 410 puts x at 410.
    setPosition(scaleX() < 0 ? area.right() : area.x, area.y);
}

void ShopPageRow::addPagesStaggered() {
    double delay = 0;
    for (const std::string& id : configuredPageIds()) {
        delayCall(delay, [this, id] {
            // A refresh may have added the page while this call was waiting; without the check it
            // would stand in the row twice.
            if (!page(id))
                addPage(id, true);
        });
        delay += PAGE_STAGGER_SECONDS;
    }
}

void ShopPageRow::addPage(const std::string& pageId, bool animated) {
    const ShopPageListing* const record = preparedRecord(pageId);
    if (!record)
        return;
    // The notice, if there is one, holds slot 0. With pages A, B, C and D configured and the
    // notice, A and D in the row, adding C starts at 1, moves to 2 behind A, passes over the
    // absent B and stops, which puts C before D.
    int index = _notice ? 1 : 0;
    for (const std::string& earlier : configuredPageIds()) {
        if (earlier == pageId)
            break;
        if (const ShopPage* shown = page(earlier))
            index = childIndex(shown) + 1;
    }
    ShopPage& added = *addChildAt(facingTheReader(make<ShopPage>(*record, animated)), index);
    // Fulfils a scrollToPage that came before the page did.
    if (pageId == _waitingPageId)
        scrollToShopPanel(added, SCROLL_SECONDS);
}

const ShopPageListing* ShopPageRow::preparedRecord(std::string_view pageId) const {
    ShopPageListing* const record = editShopPage(pageId);
    if (record)
        ShopPage::prepareRecord(*record, height());
    return record;
}

void ShopPageRow::refreshPage(const std::string& pageId) {
    ShopPage* const old = page(pageId);
    // The old page has to go first, since addPage does not look for one of the same id. If the
    // record is gone too, addPage adds nothing and the page is thereby removed. A page that
    // replaces another appears at once, a new one fades in.
    if (old)
        old->dispose();
    addPage(pageId, !old);
}

void ShopPageRow::refreshOfferPages() {
    for (const char* id : {PAGE_ID_SPECIAL_OFFERS, PAGE_ID_SPECIAL_OFFER}) {
        // Readied first, a record that the server sent again unchanged is still the one the page shows.
        const ShopPageListing* const record = preparedRecord(id);
        if (!page(id) || !record || page(id)->record() != *record)
            refreshPage(id);
    }
}

void ShopPageRow::refreshAllPages() {
    // pages() returns a list of its own, so disposing children does not disturb the loop. Pages
    // that have left the configuration are not added again.
    for (ShopPage* each : pages())
        each->dispose();
    for (const std::string& id : configuredPageIds())
        addPage(id, false);
}

void ShopPageRow::setNotice(Ref<DisplayObject> notice) {
    // The new notice has to be the first child, as addPage counts on it there.
    _notice.disposeAndReset();
    if (notice)
        _notice = addChildAt(facingTheReader(std::move(notice)), 0);
}

std::vector<ShopPage*> ShopPageRow::pages() const {
    std::vector<ShopPage*> pages;
    for (DisplayObject* child : children()) {
        // The notice is a child as well, and is passed over here.
        if (auto* each = dynamic_cast<ShopPage*>(child))
            pages.push_back(each);
    }
    return pages;
}

std::vector<ShopPack*> ShopPageRow::packs() const {
    std::vector<ShopPack*> packs;
    for (const ShopPage* each : pages())
        std::ranges::copy(each->packs(), std::back_inserter(packs));
    return packs;
}

void ShopPageRow::markOffersSeen() {
    // One hidden or half-faded ancestor is enough for nothing to count as seen.
    for (const DisplayObject* each = this; each; each = each->parent()) {
        if (!each->isVisible() || each->alpha() < 1)
            return;
    }
    const Rect screen(0, 0, fillWidth(), fillHeight());
    for (const ShopPage* each : pages())
        each->markOffersSeen(stageBounds().intersection(screen));
}

void ShopPageRow::setActive(bool active) {
    if (!active) {
        stopScrolling();
        _scrollTarget = nullptr;
        _waitingPageId.clear();
    }
    setTouchable(active);
    setEnabled(active);
}

// The scroll position that brings a child to the left padding, within what can be scrolled: a left
// edge at 530 gives 500, or 420 if that is the furthest. It reads bounds() because the x of a page
// turned back is not its left edge.
double ShopPageRow::positionOf(const DisplayObject& page) {
    return std::clamp(page.bounds().x - SIDE_PADDING, 0.0, maxHorizontalScrollPosition());
}

void ShopPageRow::scrollToNextPage() {
    // At least two children are needed for the loop below to find a stop; the search for the
    // nearest one relies on having some.
    if (!isEnabled() || maxHorizontalScrollPosition() <= 0 || numChildren() < 2)
        return;
    std::vector<DisplayObject*> stops;
    for (int index = 0; index < numChildren() - 1; ++index) {
        // Children near the end can share the furthest position, and a step between them would not
        // move the row. Left edges at 30, 430 and 830 with a maximum of 400 give positions 0, 400
        // and 400, so two stops.
        if (stops.empty() || positionOf(*childAt(index)) - positionOf(*stops.back()) >= 1)
            stops.push_back(childAt(index));
    }
    const auto distance = [this](const DisplayObject* stop) {
        return std::abs(positionOf(*stop) - horizontalScrollPosition());
    };
    // While a scroll is running its target counts as the current stop, so quick taps advance by
    // one stop each. Otherwise it is the stop nearest to the present position.
    auto current = std::ranges::find(stops, _scrollTarget.get());
    if (current == stops.end())
        current = std::ranges::min_element(stops, {}, distance);
    scrollToShopPanel(current + 1 == stops.end() ? *stops.front() : **(current + 1), SCROLL_SECONDS);
}

void ShopPageRow::scrollToPage(const std::string& pageId, double seconds) {
    if (pageId.empty())
        return;
    // Set even when the page is there, because scrollToShopPanel clears it again; if not, addPage
    // picks it up.
    _waitingPageId = pageId;
    if (ShopPage* const shown = page(pageId))
        scrollToShopPanel(*shown, seconds);
}

void ShopPageRow::scrollToShopPanel(DisplayObject& page, double seconds) {
    // A page just added has no position until the row is laid out, and the furthest scroll
    // position depends on it too.
    validate();
    const double position = positionOf(page);
    stopScrolling();
    // A jump, or a move of less than 1, leaves no target, as the position itself then tells which
    // stop is current.
    _scrollTarget = seconds > 0 && std::abs(position - horizontalScrollPosition()) >= 1 ? &page : nullptr;
    _waitingPageId.clear();
    scrollToPosition(position, {}, seconds);
}

}  // namespace brannoc
