#pragma once
/// One page of the shop: a frame in its colour around its packs.

#include "client/ui/menu/screen/shop/ShopPack.h"
#include "platform/controls/LayoutGroup.h"
#include "protocol/Shop.h"

namespace brannoc {

class TextBox;

/// It is named after its page id.
class ShopPage final : public LayoutGroup {
public:
    static constexpr EventType<ShopPack*> PACK_TAPPED{"packTapped"};
    static Ref<DisplayObject> makeFrame(std::string_view color);
    /// Readies a page of the configuration before a page is built from it: the daily deals in their order, and each
    /// pack of a page of several rows given the height that a row of pages `rowHeight` high allows, unless it has one.
    /// The record keeps that height, so that it survives the row's resizing when the page is built again.
    static void prepareRecord(ShopPageListing& record, double rowHeight);

    /// Animated, the packs fade in one after the other.
    ShopPage(ShopPageListing record, bool animated);

    const ShopPageListing& record() const { return _record; }
    std::vector<ShopPack*> packs() const;
    /// Of the offers of which at least half lies in that part of the stage.
    void markOffersSeen(const Rect& visibleArea) const;

private:
    void initialize() override;
    void arrange() override;
    void addPack(ShopPackage package);

    ShopPageListing _record;
    bool _animated;
    bool _isOffersPage;
    std::string _offerScope;
    Ref<LayoutGroup> _tiles;
    Ref<TextBox> _title;
};

}  // namespace brannoc
