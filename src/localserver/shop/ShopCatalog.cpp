#include "localserver/shop/ShopCatalog.h"

#include "battle/config/GameConfig.h"
#include "localserver/chests/ChestLoot.h"
#include "localserver/chests/Chests.h"
#include "localserver/progress/Loyalty.h"
#include "localserver/shop/Referrals.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Inventory.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Purchases.h"
#include "protocol/RewardSlots.h"
#include "protocol/Rewards.h"
#include "protocol/Shop.h"
#include "protocol/Telemetry.h"

#include <algorithm>

namespace brannoc::localserver {

namespace {

constexpr char NO_ADS[] = "no_ads";
constexpr int FULL_PRICE = 100;
/// Spreads the seeds of the days over the players.
constexpr std::uint64_t SEEDS_PER_DAY = 1'000'003;

bool isOneTime(const QuotedPack& pack) {
    return pack.type == PackType::DailyDeal || pack.type == PackType::SpecialOffer;
}

std::string rewardKeyOf(const QuotedItem& item) {
    if (item.type == PackItemType::Skin)
        return concat("skin:", item.id, ":", item.graphic);
    return item.type == PackItemType::ChestBoost ? BOOST_REWARD_PREFIX + item.id : item.id;
}

}  // namespace

ShopCatalog::ShopCatalog(Server& server) : Feature(server) {
    answer(REQ_USER_SHOP, REQ_USER_SHOP, &ShopCatalog::describe);
    _players.addRewardKind(NO_ADS,
                           [this](UserId user, const std::string&, int) { _customers.edit(user).adsRemoved = true; });
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) {
        stats.merge(adsRemovedStatsFields(_customers.get(user).adsRemoved));
    });
    on(hooks().eventRecorded, [this](UserId user, const std::string& property, const Value&) {
        if (property == RECORDED_INTERSTITIAL_AD && user != 0)
            _customers.edit(user).seesAds = true;
    });
    command("prices PERCENT [in=DURATION]", "Sets the shop's prices, at once or after a countdown that players see.",
            &ShopCatalog::setPrices);
}

std::string ShopCatalog::setPrices(const Arguments& arguments) {
    const int percent = arguments.number(0);
    require(percent > 0 && percent <= 10 * FULL_PRICE, "PERCENT is 1 to 1000");
    const PriceLevel level{pricePercent(), percent, now() + Arguments::toDuration(arguments.option("in", "0s"))};
    _priceLevel.edit("all") = level;
    return {};
}

int ShopCatalog::pricePercent() {
    return now() < priceLevel().changesAt ? priceLevel().before : priceLevel().after;
}

bool ShopCatalog::hasTakenEffect(const std::string& campaignId) {
    return parseInteger(campaignId).value_or(now() + 1) <= now();
}

TypedObject ShopCatalog::describe(const Request& request) {
    UserShop shop{.pages = pages(request.user),
                  .listsPages = true,
                  .monthlyLoyalty = feature<Loyalty>().state(request.user),
                  .attention = pricePercent() < FULL_PRICE};
    shop.pages.push_back(feature<Referrals>().page(request));
    if (const int seconds = secondsUntil(priceLevel().changesAt, now()); seconds > 0)
        shop.priceTransition = {.active = true, .remainingSeconds = seconds};
    return userShopAnswerFields(shop);
}

std::vector<ShopPageListing> ShopCatalog::pages(UserId user) {
    std::vector<ShopPageListing> result;
    for (const Value& rules : _rules["pages"].items()) {
        ShopPageListing page = readShopPage(rules);
        if (page.id == "shop_ad_free" && !_customers.get(user).seesAds)
            continue;
        if (page.id == PAGE_ID_SPECIAL_OFFERS) {
            page.packs = specialOffers(user);
        } else if (page.id == PAGE_ID_DAILY_DEALS) {
            page.packs = dailyDeals(user);
        } else if (page.id == "shop_cosmetics") {
            page.packs = cosmetics(user);
        }
        for (PackListing& pack : page.packs) {
            pack.pageId = page.id;
            pack.color = pack.color.value_or(page.color);
            finish(user, pack);
        }
        if (!page.packs.empty())
            result.push_back(std::move(page));
    }
    return result;
}

// Each is there for one period, under a sku of that period. They take turns.
std::vector<PackListing> ShopCatalog::specialOffers(UserId user) {
    const Millis period = _rules["offerHours"].asInt() * HOUR_MS;
    const std::int64_t turn = now() / period;
    const Value& offers = _rules["offers"];
    PackListing offer = readPackListing(offers[static_cast<std::size_t>(turn) % offers.size()]);
    offer.sku = concat("offer_", turn);
    offer.specialOfferId = concat(turn + 1);
    offer.remainingSeconds = secondsUntil((turn + 1) * period, now());

    std::vector<PackListing> packs{std::move(offer)};
    if (!_customers.get(user).bought.contains(_rules["starterOffer"][PACK_SKU].asText()))
        packs.push_back(readPackListing(_rules["starterOffer"]));
    for (PackListing& each : packs) {
        each.type = PackType::SpecialOffer;
        each.hasRibbon = true;
    }
    return packs;
}

std::vector<PackListing> ShopCatalog::dailyDeals(UserId user) {
    const std::int64_t day = now() / DAY_MS;
    Random dice(static_cast<std::uint64_t>(day) * SEEDS_PER_DAY + static_cast<std::uint64_t>(user));
    std::set<std::string> taken;
    std::vector<PackListing> packs;
    int position = 0;
    for (const Value& slot : _rules["dailyDeals"].items()) {
        ++position;
        std::optional<PackListing> pack =
            slot.has("rarity") ? cardDeal(user, slot, dice, taken) : std::optional(readPackListing(slot));
        if (!pack)
            continue;
        pack->sku = concat("deal_", day, "_", position);
        pack->type = PackType::DailyDeal;
        pack->position = position;
        pack->hasHeader = true;
        packs.push_back(std::move(*pack));
    }
    return packs;
}

std::optional<PackListing> ShopCatalog::cardDeal(UserId user, const Value& slot, Random& dice,
                                                 std::set<std::string>& taken) {
    const battle::Rarity rarity = battle::parseRarity(slot["rarity"].asText());
    std::vector<std::string> ids;
    for (const battle::CardDefinition& card : config().cards()) {
        if (card.rarity == rarity && card.arena <= _players.arena(user) && !taken.contains(card.id))
            ids.push_back(card.id);
    }
    if (ids.empty())
        return std::nullopt;
    const std::string id = *taken.insert(dice.pick(ids)).first;
    return PackListing{.price = slot[PACK_PRICE].numberOr(NOT_A_NUMBER),
                       .currency = CURRENCY_COIN,
                       .contents = {{.type = PackItemType::Cartridge,
                                     .id = id,
                                     .quantity = slot[PACK_ITEM_QUANTITY].optionalNumber()}},
                       .titleId = "cartridge_" + id,
                       .subtitleId = slot["rarity"].asText(),
                       .color = slot[PACK_BG_COLOR].optionalText()};
}

// The first few that the player lacks: skins of the cards that they own, and emotes.
std::vector<PackListing> ShopCatalog::cosmetics(UserId user) {
    const Value& rules = _rules["cosmetics"];
    const Player& player = _players.get(user);
    std::vector<PackListing> packs;
    const auto add = [&](const std::string& sku, const std::string& title, const Value& price, PackItem item) {
        packs.push_back({.type = PackType::SpecialOffer,
                         .sku = sku,
                         .price = price.numberOr(NOT_A_NUMBER),
                         .currency = CURRENCY_GEM,
                         .contents = {std::move(item)},
                         .titleId = title,
                         .hasHeader = true});
    };
    const auto shelf = static_cast<std::size_t>(rules["shown"].asInt());
    for (const battle::CardDefinition& card : config().cards()) {
        for (const std::string& skin : card.skins) {
            if (packs.size() < shelf && player.cards.contains(card.id) &&
                std::ranges::count(player.card(card.id).skins, skin) == 0)
                add(concat("skin_", card.id, "_", skin), "cartridge_" + card.id, rules["skinPrice"],
                    {.type = PackItemType::Skin, .id = card.id, .graphic = skin});
        }
    }
    const std::size_t skins = packs.size();
    for (const Value& emote : data("emotes")["emotes"].items()) {
        const std::string id = emote["id"].asText();
        if (packs.size() < skins + shelf && std::ranges::count(player.emotes, id) == 0)
            add(id, "emote", rules["emotePrices"][emote["rarity"].asText()], {.type = PackItemType::Emote, .id = id});
    }
    return packs;
}

void ShopCatalog::finish(UserId user, PackListing& pack) {
    const int listPrice = toInt32(pack.price);
    const int percent = pricePercent();
    pack.price = ceilToInt(listPrice * percent / static_cast<double>(FULL_PRICE));
    if (percent < FULL_PRICE && listPrice > 0)
        pack.discount = PackDiscount{.type = DiscountType::Percent,
                                     .value = (FULL_PRICE - percent) / static_cast<double>(FULL_PRICE),
                                     .statedOriginalPrice = static_cast<double>(listPrice)};
    if (now() < priceLevel().changesAt)
        pack.priceCampaignId = concat(priceLevel().changesAt);
    pack.soldOut = _customers.get(user).bought.contains(pack.sku);
    for (PackItem& item : pack.contents) {
        if (item.type == PackItemType::Chest)
            item.chestCatalog = std::make_shared<const ChestCatalogTables>(
                feature<ChestLoot>().catalog({item.chestId(), _players.arena(user)}));
    }
}

PackListing ShopCatalog::offer(UserId user, const std::string& sku) {
    require(!_customers.get(user).bought.contains(sku), PurchaseRefusal::AlreadyBought);
    for (const ShopPageListing& page : pages(user)) {
        for (const PackListing& pack : page.packs) {
            if (pack.sku == sku)
                return pack;
        }
    }
    throw Refusal(wireName(PurchaseRefusal::Unavailable));
}

void ShopCatalog::markSold(UserId user, const QuotedPack& pack) {
    if (isOneTime(pack))
        _customers.edit(user).bought.insert(pack.sku);
}

std::vector<QuotedItem> ShopCatalog::grant(UserId user, std::vector<QuotedItem> contents) {
    for (QuotedItem& item : contents) {
        if (item.type == PackItemType::Chest) {
            item.userChestId = feature<Chests>().give(user, CHEST_SLOT_SHOP, toInt32(parseNumber(item.id)));
        } else {
            _players.grant(user, {{rewardKeyOf(item), item.quantity ? toInt32(*item.quantity) : 1}});
        }
    }
    return contents;
}

}  // namespace brannoc::localserver
