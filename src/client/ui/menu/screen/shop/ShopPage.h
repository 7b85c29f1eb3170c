#pragma once
/// One page of the shop: a frame in its colour around its packs.

#include "client/ui/menu/screen/shop/ShopPack.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class TextBox;

/// It is named after its page id.
class ShopPage final : public LayoutGroup {
public:
    static constexpr EventType<ShopPack*> PACK_TAPPED{"packTapped"};
    static Ref<DisplayObject> makeFrame(std::string_view color);

    /// Animated, the packs fade in one after the other. `rowHeight` is that of the row of pages.
    ShopPage(Value record, double rowHeight, bool animated);

    const Value& record() const { return _record; }
    std::vector<ShopPack*> packs() const;
    /// Of the offers of which at least half lies in that part of the stage.
    void markOffersSeen(const Rect& visibleArea) const;

private:
    void initialize() override;
    void arrange() override;
    void addPack(ShopPackage package);

    Value _record;
    double _rowHeight;
    bool _animated;
    bool _isOffersPage;
    std::string _offerScope;
    Ref<LayoutGroup> _tiles;
    Ref<TextBox> _title;
};

}  // namespace brannoc
