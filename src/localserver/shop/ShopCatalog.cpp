#include "localserver/shop/ShopCatalog.h"

#include "battle/config/GameConfig.h"
#include "localserver/chests/ChestLoot.h"
#include "localserver/chests/Chests.h"
#include "localserver/progress/Loyalty.h"
#include "localserver/shop/Referrals.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/Purchases.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {

namespace {

constexpr char NO_ADS[] = "no_ads";
constexpr int FULL_PRICE = 100;
/// Spreads the seeds of the days over the players.
constexpr std::uint64_t SEEDS_PER_DAY = 1'000'003;

Value singleItem(std::string_view type, std::string_view id, Value more = Value::object()) {
    return Value::array({more.set(PACK_ITEM_TYPE, type).set(PACK_ITEM_ID, id)});
}

bool isOneTime(const Value& pack) {
    return pack[PACK_TYPE] == PACKAGE_DAILY_DEAL || pack[PACK_TYPE] == PACKAGE_SPECIAL_OFFER;
}

std::string rewardKeyOf(const Value& item) {
    const std::string id = item[PACK_ITEM_ID].asText();
    if (item[PACK_ITEM_TYPE] == wireName(PackItemType::Skin))
        return concat("skin:", id, ":", item[PACK_ITEM_GRAPHIC].asText());
    return item[PACK_ITEM_TYPE] == wireName(PackItemType::ChestBoost) ? BOOST_REWARD_PREFIX + id : id;
}

}  // namespace

ShopCatalog::ShopCatalog(Server& server) : Feature(server) {
    answer(REQ_USER_SHOP, REQ_USER_SHOP, &ShopCatalog::describe);
    _players.addRewardKind(NO_ADS,
                           [this](UserId user, const std::string&, int) { _customers.edit(user).adsRemoved = true; });
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) {
        stats.put(KEY_INTERSTITIAL_ADS_DISABLED, _customers.get(user).adsRemoved);
    });
    on(hooks().eventRecorded, [this](UserId user, const std::string& property, const Value&) {
        if (property == "interstitial_ad" && user != 0)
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
    Value shop = Value::object({{SHOP_PAGES, pages(request.user).push(feature<Referrals>().page(request))},
                                {SHOP_MONTHLY_LOYALTY, feature<Loyalty>().state(request.user)},
                                {SHOP_ATTENTION, Value::object({{SHOP_ACTIVE, pricePercent() < FULL_PRICE}})}});
    if (const int seconds = secondsUntil(priceLevel().changesAt, now()); seconds > 0)
        shop.set(SHOP_PRICE_TRANSITION, Value::object({{SHOP_ACTIVE, true}, {PACK_REMAINING_SECONDS, seconds}}));
    return {{KEY_SHOP_CONFIG_DATA, TypedObject::fromValue(shop)}};
}

Value ShopCatalog::pages(UserId user) {
    Value result = Value::array();
    for (Value page : _rules["pages"].items()) {
        const std::string id = page[PACK_PAGE_ID].asText();
        if (id == "shop_ad_free" && !_customers.get(user).seesAds)
            continue;
        if (id == PAGE_ID_SPECIAL_OFFERS) {
            page.set(PAGE_PACKAGES, specialOffers(user));
        } else if (id == PAGE_ID_DAILY_DEALS) {
            page.set(PAGE_PACKAGES, dailyDeals(user));
        } else if (id == "shop_cosmetics") {
            page.set(PAGE_PACKAGES, cosmetics(user));
        }
        for (Value& pack : page.edit(PAGE_PACKAGES).editItems())
            finish(
                user,
                pack.set(PACK_PAGE_ID, id).set(PACK_BG_COLOR, pack[PACK_BG_COLOR].textOr(page[PAGE_COLOR].asText())));
        if (page[PAGE_PACKAGES].size() > 0)
            result.push(std::move(page));
    }
    return result;
}

// Each is there for one period, under a sku of that period. They take turns.
Value ShopCatalog::specialOffers(UserId user) {
    const Millis period = _rules["offerHours"].asInt() * HOUR_MS;
    const std::int64_t turn = now() / period;
    const Value& offers = _rules["offers"];
    Value pack = offers[static_cast<std::size_t>(turn) % offers.size()];
    pack.merge(Value::object({{PACK_SKU, concat("offer_", turn)},
                              {PACK_SPECIAL_OFFER_ID, turn + 1},
                              {PACK_REMAINING_SECONDS, secondsUntil((turn + 1) * period, now())}}));

    Value packs = Value::array({pack});
    if (!_customers.get(user).bought.contains(_rules["starterOffer"][PACK_SKU].asText()))
        packs.push(_rules["starterOffer"]);
    for (Value& each : packs.editItems())
        each.set(PACK_TYPE, PACKAGE_SPECIAL_OFFER).set(PACK_HAS_RIBBON, true);
    return packs;
}

Value ShopCatalog::dailyDeals(UserId user) {
    const std::int64_t day = now() / DAY_MS;
    Random dice(static_cast<std::uint64_t>(day) * SEEDS_PER_DAY + static_cast<std::uint64_t>(user));
    std::set<std::string> taken;
    Value packs = Value::array();
    int position = 0;
    for (const Value& slot : _rules["dailyDeals"].items()) {
        ++position;
        Value pack = slot.has("rarity") ? cardDeal(user, slot, dice, taken) : slot;
        if (pack.hasValue()) {
            packs.push(pack.merge(Value::object({{PACK_SKU, concat("deal_", day, "_", position)},
                                                 {PACK_TYPE, PACKAGE_DAILY_DEAL},
                                                 {PACK_POSITION, position},
                                                 {PACK_HAS_HEADER, true}})));
        }
    }
    return packs;
}

Value ShopCatalog::cardDeal(UserId user, const Value& slot, Random& dice, std::set<std::string>& taken) {
    const battle::Rarity rarity = battle::parseRarity(slot["rarity"].asText());
    std::vector<std::string> ids;
    for (const battle::CardDefinition& card : config().cards()) {
        if (card.rarity == rarity && card.arena <= _players.arena(user) && !taken.contains(card.id))
            ids.push_back(card.id);
    }
    if (ids.empty())
        return {};
    const std::string id = *taken.insert(dice.pick(ids)).first;
    return Value::object(
        {{PACK_TITLE, "cartridge_" + id},
         {PACK_SUBTITLE, slot["rarity"]},
         {PACK_BG_COLOR, slot[PACK_BG_COLOR]},
         {PACK_PRICE, slot[PACK_PRICE]},
         {PACK_CURRENCY, CURRENCY_COIN},
         {PACK_CONTENTS, singleItem(wireName(PackItemType::Cartridge), id,
                                    Value::object({{PACK_ITEM_QUANTITY, slot[PACK_ITEM_QUANTITY]}}))}});
}

// The first few that the player lacks: skins of the cards that they own, and emotes.
Value ShopCatalog::cosmetics(UserId user) {
    const Value& rules = _rules["cosmetics"];
    const Player& player = _players.get(user);
    Value packs = Value::array();
    const auto add = [&](const std::string& sku, const std::string& title, const Value& price, const Value& contents) {
        packs.push(Value::object({{PACK_SKU, sku},
                                  {PACK_TYPE, PACKAGE_SPECIAL_OFFER},
                                  {PACK_TITLE, title},
                                  {PACK_HAS_HEADER, true},
                                  {PACK_PRICE, price},
                                  {PACK_CURRENCY, CURRENCY_GEM},
                                  {PACK_CONTENTS, contents}}));
    };
    const auto shelf = static_cast<std::size_t>(rules["shown"].asInt());
    for (const battle::CardDefinition& card : config().cards()) {
        for (const std::string& skin : card.skins) {
            if (packs.size() < shelf && player.cards.contains(card.id) &&
                std::ranges::count(player.card(card.id).skins, skin) == 0)
                add(concat("skin_", card.id, "_", skin), "cartridge_" + card.id, rules["skinPrice"],
                    singleItem(wireName(PackItemType::Skin), card.id, Value::object({{PACK_ITEM_GRAPHIC, skin}})));
        }
    }
    const std::size_t skins = packs.size();
    for (const Value& emote : data("emotes")["emotes"].items()) {
        const std::string id = emote["id"].asText();
        if (packs.size() < skins + shelf && std::ranges::count(player.emotes, id) == 0)
            add(id, "emote", rules["emotePrices"][emote["rarity"].asText()],
                singleItem(wireName(PackItemType::Emote), id));
    }
    return packs;
}

void ShopCatalog::finish(UserId user, Value& pack) {
    const int listPrice = pack[PACK_PRICE].asInt();
    const int percent = pricePercent();
    pack.set(PACK_PRICE, ceilToInt(listPrice * percent / static_cast<double>(FULL_PRICE)));
    if (percent < FULL_PRICE && listPrice > 0)
        pack.set(PACK_DISCOUNT,
                 Value::object({{DISCOUNT_TYPE, "discount_percent"},
                                {DISCOUNT_VALUE, (FULL_PRICE - percent) / static_cast<double>(FULL_PRICE)},
                                {DISCOUNT_ORIGINAL_PRICE, listPrice}}));
    if (now() < priceLevel().changesAt)
        pack.set(PACK_PRICE_CAMPAIGN_ID, concat(priceLevel().changesAt));
    pack.set(PACK_SOLD_OUT, _customers.get(user).bought.contains(pack[PACK_SKU].asText()));
    for (Value& item : pack.edit(PACK_CONTENTS).editItems()) {
        if (item[PACK_ITEM_TYPE] == wireName(PackItemType::Chest))
            item.set(KEY_CHEST_CATALOG,
                     feature<ChestLoot>().catalogObject({item[PACK_ITEM_ID].asInt(), _players.arena(user)}).toValue());
    }
}

Value ShopCatalog::offer(UserId user, const std::string& sku) {
    require(!_customers.get(user).bought.contains(sku), PURCHASE_REFUSED_ALREADY_BOUGHT);
    const Value shown = pages(user);
    for (const Value& page : shown.items()) {
        for (const Value& pack : page[PAGE_PACKAGES].items()) {
            if (pack[PACK_SKU].asText() == sku)
                return pack;
        }
    }
    throw Refusal(PURCHASE_REFUSED_UNAVAILABLE);
}

void ShopCatalog::markSold(UserId user, const Value& pack) {
    if (isOneTime(pack))
        _customers.edit(user).bought.insert(pack[PACK_SKU].asText());
}

Value ShopCatalog::grant(UserId user, const Value& contents) {
    Value granted = contents;
    for (Value& item : granted.editItems()) {
        if (item[PACK_ITEM_TYPE] == wireName(PackItemType::Chest)) {
            item.set(KEY_USER_CHEST_ID, feature<Chests>().give(user, CHEST_SLOT_SHOP, item[PACK_ITEM_ID].asInt()));
        } else {
            _players.grant(user, {{rewardKeyOf(item), item[PACK_ITEM_QUANTITY].intOr(1)}});
        }
    }
    return granted;
}

}  // namespace brannoc::localserver
