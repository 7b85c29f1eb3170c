/*
 * Turns one pack item into a picture of a common size, and makes the gift box and the discount
 * badge that go with it. A chest becomes a looping skeleton in a wider holder, while other items
 * become a card or an image scaled to fit. Items that have no picture of their own get a
 * placeholder, so a pack with unfamiliar contents can still be drawn.
 */
#include "client/ui/menu/screen/shop/ShopItemArt.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/screen/shop/ShopPackage.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "protocol/PackKinds.h"

namespace brannoc {

namespace {

constexpr double ART_WIDTH = 120;
constexpr double ART_HEIGHT = 140;
constexpr double CHEST_HEIGHT = 145;
constexpr double CHEST_ROOM = 190;
constexpr double CHEST_SPEED = 0.5;
constexpr double QUANTITY_WIDTH = 96;
constexpr double QUANTITY_HEIGHT = 36;
constexpr TextShadow QUANTITY_OUTLINE = TextShadow::outline(2, 0x12062A);
constexpr int DISPLAY_LEVEL = 11;
constexpr Rect GIFT_GRID{20, 40, 40, 20};
constexpr double GIFT_HEADER_HEIGHT = 40;
constexpr double GIFT_ICON_SIZE = 18;
constexpr double BADGE_TEXT_WIDTH = 54;

// The rarity comes from the card data found for the id, and an id without such data gets the
// placeholder image. The item's graphic is listed among the owned skins, next to the default one,
// before a skin item is turned into that skin.
Ref<DisplayObject> makeCard(const PackItem& item) {
    const std::optional<CardData> known = CardData::ofPlayer(item.id);
    if (!known)
        return make<Image>(keshTexture("shop_item_unknown"));
    const CardData card{.id = item.id,
                        .rarity = known->rarity,
                        .level = DISPLAY_LEVEL,
                        .ownedSkins = {"default", item.graphic},
                        .showLevel = false};
    return make<Cartridge>(item.type == PackItemType::Skin ? card.asSkin(item.graphic) : card);
}

Ref<DisplayObject> makePicture(const PackItem& item) {
    if (item.type == PackItemType::Cartridge || item.type == PackItemType::Skin)
        return makeCard(item);
    if (item.type == PackItemType::ChestBoost)
        return InventoryArt::art(item.id, ART_WIDTH, ART_HEIGHT);
    if (item.type == PackItemType::Emote) {
        // An emote without a graphic goes by its id. The name is checked against the atlas first,
        // so that a missing texture shows the placeholder.
        const std::string& name = item.graphic.empty() ? item.id : item.graphic;
        return make<Image>(keshTexture(assetsKesh().hasTexture(name) ? name : "emote_unknown"));
    }
    return make<Image>(keshTexture(item.type == PackItemType::Currency ? item.graphic : "shop_item_unknown"));
}

// Widens the holder from 120 to 190, so it must run before the quantity is placed by the holder's
// width.
void addChest(LayoutGroup& holder, const PackItem& item) {
    holder.setWidth(CHEST_ROOM);
    const auto chest = holder.addChild(make<AnimatedSkeleton>("kesh", item.graphic, assetsKesh()));
    // Scaled by the skeleton's declared height: one declared 290 high is drawn at 0.5.
    chest->setScale(CHEST_HEIGHT / chest->declaredSize().y);
    chest->setPosition(CHEST_ROOM / 2, ART_HEIGHT / 2);
    chest->setAnimation("idle", Playback::Loop);
    chest->setTimeScale(CHEST_SPEED);
    chest->play();
}

}  // namespace

Ref<DisplayObject> ShopItemArt::item(const PackItem& item) {
    const auto holder = make<LayoutGroup>();
    holder->setSize(ART_WIDTH, ART_HEIGHT);
    if (item.type == PackItemType::Chest) {
        addChest(*holder, item);
    } else {
        const Ref<DisplayObject> picture = holder->addChild(makePicture(item));
        picture->alignPivot();
        picture->scaleToFit(ART_WIDTH, ART_HEIGHT);
        picture->setPosition(ART_WIDTH / 2, ART_HEIGHT / 2);
    }
    // An item without a quantity gets no label. The label is added after the picture, and so lies
    // over it.
    if (item.quantity) {
        // Centred over the holder: x is 12 for the usual width of 120 and 47 for a chest's 190.
        const Rect area((holder->width() - QUANTITY_WIDTH) / 2, 0, QUANTITY_WIDTH, QUANTITY_HEIGHT);
        // Read as the language reads: from the number to the sign, which a right-to-left language puts on the left.
        const auto format =
            TextBoxFormat::title(26, item.quantityColor.value_or(COLOR_WHITE)).centered().singleLine().shrinkTo();
        holder->addChild(make<TextBox>(area, StringUtil::thousandSeparated(*item.quantity) + "×", format))
            ->setShadow(QUANTITY_OUTLINE);
    }
    return holder;
}

// The box comes without cards; the caller adds them, and the box grows with its layout. The top
// padding keeps the header's strip free of cards.
Ref<LayoutGroup> ShopItemArt::giftBox() {
    const auto box = make<LayoutGroup>(
        HorizontalLayout{.gap = 5, .padding = {.all = 10, .top = GIFT_HEADER_HEIGHT}, .hAlign = HAlign::Center});
    box->setBackgroundSkin(make<Image>(keshTexture("free_gift_panel"), GIFT_GRID));
    const auto header = box->addChild(
        make<LayoutGroup>(HorizontalLayout{.gap = 4, .hAlign = HAlign::Center, .vAlign = VAlign::Center}));
    // Outside the layout, or the header would stand in the row as if it were a card.
    header->setIncludeInLayout(false);
    header->setHeight(GIFT_HEADER_HEIGHT);
    header->addChild(make<Image>(keshTexture("gift_icon")))->scaleToFit(GIFT_ICON_SIZE, GIFT_ICON_SIZE);
    header->addChild(make<TextBox>(TextManager::getString("free"), TextBoxFormat::title(14)));
    // The header takes no part in the layout, so it has to follow the box's width itself. The
    // callback holds plain pointers: a counted reference to the box, kept by its own child, would
    // stop both from being freed.
    header->listen(*box, RESIZED, [box = box.get(), header = header.get()] { header->setWidth(box->actualWidth()); });
    return box;
}

Ref<DisplayObject> ShopItemArt::discountBadge(const ShopDiscount& discount) {
    const auto badge = make<Sprite>();
    // Taps on the badge go to the tile beneath it.
    badge->setTouchable(false);
    badge->addChild(make<Image>(keshTexture("sales_badge")))->alignPivot();
    const auto text =
        badge->addChild(make<TextBox>(discount.badgeText(), TextBoxFormat::title(13).centered().leftToRight()));
    text->alignPivot();
    // Shrinks and never enlarges: a text 72 wide is scaled to 0.75, one 40 wide stays at 1. The
    // inner maximum keeps an empty text from dividing by zero.
    text->setScale(std::min(1.0, BADGE_TEXT_WIDTH / std::max(1.0, text->width())));
    text->setShadow();
    return badge;
}

}  // namespace brannoc
