/*
 * Draws one day of the reward calendar: a colored face with a title and a row of gifts, and a tick
 * over it once it is claimed. giftsOf turns the prizes into pictures with their texts, the
 * constructor divides the width evenly among them, and placeGift fits each into its cell.
 * Everything happens in the constructor, so a change of standing needs a new tile.
 */
#include "client/ui/menu/daily/RewardDayTile.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/DailyPrize.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect TITLE_AREA{14, 6, RewardDayTile::WIDTH - 28, 34};
constexpr Rect GIFTS_AREA{12, 48, RewardDayTile::WIDTH - 24, 138};
constexpr double GIFT_GAP = 6;
constexpr double AMOUNT_HEIGHT = 32;
/// A card's own name would be a few pixels high at the size of a gift: it is written under the card instead.
constexpr double CAPTION_HEIGHT = 34;
constexpr int CAPTION_SIZE = 15;
constexpr int CAPTION_MIN_SIZE = 11;
/// Only for a word too long for a line at the smallest size.
constexpr int CAPTION_LAST_SIZE = 8;
constexpr double CLAIMED_ALPHA = 0.4;
constexpr double TICK_SIZE = 64;

/// From these amounts on, the pile is a large one.
constexpr int MANY_COINS = 500;
constexpr int MANY_GEMS = 12;

// An empty amount or caption is not drawn and leaves its height to the art.
struct Gift {
    Ref<DisplayObject> art;
    std::string amount = {};
    std::string caption = {};
};

Gift cardGift(const CardData& card, std::string amount = {}) {
    const auto art = make<Cartridge>(card);
    art->hideTexts();
    return {art, std::move(amount), card.name()};
}

// The level only fills the card's data, as it is not shown.
CardData cardOf(const std::string& id) {
    return {.id = id, .rarity = gameConfig().getCartridgeRarity(id), .level = 1, .showLevel = false};
}

Ref<DisplayObject> picture(std::string_view texture) {
    return make<Image>(keshTexture(texture));
}

/// Bounded by its body alone: the skeleton's own bounds take in its glow.
Ref<DisplayObject> chestPicture(int chestId) {
    const auto chest = makeChestArt(chestId);
    const Point size = chest->declaredSize();
    const auto box = make<LayoutGroup>();
    // placeGift fits a gift by its size, so the group gets the declared size of the chest, and the
    // chest's origin goes to its middle.
    box->setSize(size.x, size.y);
    box->addChild(chest)->setPosition(size * 0.5);
    return box;
}

// A cartridge prize gives a gift for each of its cards, and a type that no branch takes gives
// none, so the number of gifts can differ from that of the prizes.
std::vector<Gift> giftsOf(const std::vector<DailyPrize>& items) {
    std::vector<Gift> gifts;
    for (const DailyPrize& item : items) {
        const std::string& type = item.type;
        const int amount = item.amount;
        if (type == "coin" || type == "gem") {
            // 500 coins show offer_art_coin4 and 499 show offer_art_coin2; for gems the larger
            // picture starts at 12.
            const bool many = amount >= (type == "coin" ? MANY_COINS : MANY_GEMS);
            gifts.push_back({picture(concat("offer_art_", type, many ? 4 : 2)), StringUtil::thousandSeparated(amount)});
        } else if (type == "boost") {
            gifts.push_back({picture("icon_boost_" + item.itemId), concat("×", amount)});
        } else if (type == "skin") {
            // A skin comes without an amount, with just the card's name under it.
            gifts.push_back(cardGift(cardOf(item.cartridge).asSkin(item.skin)));
        } else if (type == "chest") {
            gifts.push_back({chestPicture(item.chestId)});
        } else if (type == "cartridge") {
            for (const DailyPrize::Card& card : item.cards) {
                gifts.push_back(cardGift(cardOf(card.id), concat("×", card.quantity)));
            }
        }
    }
    return gifts;
}

/// As large as lets each word keep to a line of its own, so that none is broken in two.
Ref<TextBox> makeCaption(const std::string& text, const Rect& area) {
    const std::vector<std::string> words = split(text, " ");
    // Goes down from 15 to 11 and stops at the first size at which each word, measured alone in a
    // text box made for that, is no wider than the area.
    for (int size = CAPTION_SIZE; size >= CAPTION_MIN_SIZE; --size) {
        const TextBoxFormat format = TextBoxFormat::title(size).centered();
        const bool fits = std::ranges::all_of(words, [&](const std::string& word) {
            return make<TextBox>(word, format.singleLine())->width() <= area.width;
        });
        // The words fit the width, but their lines together may be too high, so the box may still
        // shrink to 11.
        if (fits)
            return make<TextBox>(area, text, format.shrinkTo(CAPTION_MIN_SIZE));
    }
    // Some word is too wide even at 11. On a single line it cannot be broken, and the text shrinks
    // on towards 8.
    return make<TextBox>(area, text,
                         TextBoxFormat::title(CAPTION_MIN_SIZE).centered().singleLine().shrinkTo(CAPTION_LAST_SIZE));
}

// Fills the cell from the bottom up: of a height of 138, an amount takes 32 and a caption above it
// 34, which leaves 72 for the art. The cell is passed by value, so the caller's keeps its full
// height for the next gift.
void placeGift(Sprite& parent, const Gift& gift, Rect cell) {
    if (!gift.amount.empty()) {
        // Cut off first, so that cell.bottom() is then the top of the strip for the text.
        cell.height -= AMOUNT_HEIGHT;
        // Set left to right in each language, so that the sign in an amount such as ×3 stays
        // before the number.
        parent
            .addChild(make<TextBox>(Rect(cell.x, cell.bottom(), cell.width, AMOUNT_HEIGHT), gift.amount,
                                    TextBoxFormat::title(26).leftToRight().centered().singleLine().shrinkTo()))
            ->setShadow();
    }
    if (!gift.caption.empty()) {
        cell.height -= CAPTION_HEIGHT;
        parent.addChild(makeCaption(gift.caption, Rect(cell.x, cell.bottom(), cell.width, CAPTION_HEIGHT)))
            ->setShadow();
    }
    parent.addChild(gift.art);
    // With the pivot in its middle, the scaled art is centered in what is left of the cell.
    gift.art->alignPivot();
    gift.art->scaleToFit(cell.width, cell.height);
    gift.art->setPosition(cell.center());
}

}  // namespace

RewardDayTile::RewardDayTile(int day, const std::vector<DailyPrize>& items, Standing standing) {
    setName(concat("reward_day", day));
    // Holds all but the tick, so that a single alpha can dim the whole day.
    const auto face = addChild(make<Sprite>());
    face->addChild(picture(standing == Standing::Later ? "reward_day_blue" : "reward_day_green"));
    face->addChild(make<TextBox>(TITLE_AREA,
                                 day == 0 ? TextManager::getString("welcome")
                                          : concat(TextManager::getString("day"), " ", StringUtil::getLocalDigits(day)),
                                 TextBoxFormat::title(22).centered().singleLine().shrinkTo(14)))
        ->setShadow();

    const std::vector<Gift> gifts = giftsOf(items);
    // A step is a cell and the gap after it. One gap is added to the width because the last cell
    // has none after it: three gifts in a width of 204 give a step of 70 and cells of 64, and 3 *
    // 64 + 2 * 6 = 204. Without gifts the divisor is 1 in place of 0, and nothing is placed.
    const double step = (GIFTS_AREA.width + GIFT_GAP) / std::max<double>(1, std::ssize(gifts));
    Rect cell{GIFTS_AREA.x, GIFTS_AREA.y, step - GIFT_GAP, GIFTS_AREA.height};
    for (const Gift& gift : gifts) {
        placeGift(*face, gift, cell);
        cell.x += step;
    }

    if (standing == Standing::Claimed) {
        face->setAlpha(CLAIMED_ALPHA);
        // Added to the tile and not to the face, so it stays at full strength over the dimmed
        // gifts.
        const auto tick = addChild(picture("medal_path_gift_tick"));
        tick->alignPivot();
        tick->scaleToFit(TICK_SIZE, TICK_SIZE);
        tick->setPosition(GIFTS_AREA.center());
    }
}

}  // namespace brannoc
