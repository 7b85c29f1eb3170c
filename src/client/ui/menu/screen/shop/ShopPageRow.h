#pragma once
/// The shop's pages side by side, in the order of its configuration, behind the notice of a price change.

#include "client/ui/menu/screen/shop/ShopPage.h"
#include "platform/controls/ScrollContainer.h"

namespace brannoc {

class ShopPageRow final : public ScrollContainer {
public:
    ShopPageRow();

    /// Fills `area`, from its right edge in a right-to-left language.
    void place(const Rect& area);

    /// Brings the pages in one after the other, so that no frame stalls.
    void addPagesStaggered();
    /// Adds, rebuilds or removes it, as the configuration has it now.
    void refreshPage(const std::string& pageId);
    /// The same, unless its record is unchanged.
    void refreshOfferPages();
    void refreshAllPages();
    /// Takes the place of the former one; null for none.
    void setNotice(Ref<DisplayObject> notice);

    std::vector<ShopPack*> packs() const;
    void markOffersSeen();

    /// Off, it neither moves nor takes touches.
    void setActive(bool active);
    /// Round and round, but never to the last.
    void scrollToNextPage();
    /// At once if it is in the row, else as soon as it is added; a drag, or another scroll, gives it up.
    void scrollToPage(const std::string& pageId, double seconds);

private:
    ShopPage* page(std::string_view pageId) const { return dynamic_cast<ShopPage*>(childByName(pageId)); }
    std::vector<ShopPage*> pages() const;
    /// The configuration's record of the page, readied for a page at this row's height; null when it has none.
    const ShopPageListing* preparedRecord(std::string_view pageId) const;
    void addPage(const std::string& pageId, bool animated);
    double positionOf(const DisplayObject& page);
    void scrollToShopPanel(DisplayObject& page, double seconds);

    Weak<DisplayObject> _notice;
    Weak<DisplayObject> _scrollTarget;
    std::string _waitingPageId;
};

}  // namespace brannoc
