#include "localserver/shop/PiggyBanks.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Calendar.h"
#include "protocol/PiggyBank.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

TypedObject writeBank(const MvpPiggyBankState& bank) {
    TypedObject written{{PIGGY_ENABLED, bank.enabled},
                        {PIGGY_ELIGIBLE, bank.eligible},
                        {PIGGY_PHASE, wireName(bank.state)},
                        {PIGGY_CAN_PURCHASE, bank.canPurchase},
                        {PIGGY_BANK_ID, bank.bankId},
                        {PIGGY_TIER_ID, bank.tierId},
                        {PIGGY_ACCOUNT_LEVEL, bank.accountLevel},
                        {PIGGY_MIN_ACCOUNT_LEVEL, bank.minAccountLevel},
                        {PIGGY_LEVEL_AT_ACTIVATION, bank.accountLevelAtActivation},
                        {PIGGY_CURRENT_COINS, bank.currentCoins},
                        {PIGGY_CAPACITY_COINS, bank.capacityCoins},
                        {PIGGY_BADGE_PROGRESS, bank.badgeProgress},
                        {PIGGY_BADGES_TO_FILL, bank.requiredMvpBadgesToFill},
                        {PIGGY_THRESHOLD_COINS, bank.purchaseThresholdCoins},
                        {PIGGY_THRESHOLD_PERCENT, bank.purchaseThresholdPercent},
                        {PIGGY_CURRENCY, bank.currency},
                        {PIGGY_SKU, bank.sku},
                        {PIGGY_SERVER_TIME, bank.serverTime},
                        {PIGGY_STARTED_AT, bank.startedAt},
                        {PIGGY_FILLING_ENDS_AT, bank.fillingEndsAt},
                        {PIGGY_GRACE_ENDS_AT, bank.graceEndsAt},
                        {PIGGY_COOLDOWN_ENDS_AT, bank.cooldownEndsAt}};
    if (bank.price)
        written.put(PIGGY_PRICE, *bank.price);
    if (const auto& discount = bank.discount) {
        TypedObject terms{{DISCOUNT_TYPE, discount->type}};
        if (discount->value)
            terms.put(DISCOUNT_VALUE, *discount->value);
        if (discount->previewOldPrice)
            terms.put(DISCOUNT_PREVIEW_OLD_PRICE, *discount->previewOldPrice);
        written.put(PIGGY_DISCOUNT, terms);
    }
    return written;
}

std::optional<MvpPiggyBankState::Discount> readDiscount(const Value& terms) {
    if (!terms.isObject())
        return std::nullopt;
    return MvpPiggyBankState::Discount{terms[DISCOUNT_TYPE].textOr(""), terms[DISCOUNT_VALUE].optionalNumber(),
                                       terms[DISCOUNT_PREVIEW_OLD_PRICE].optionalBool()};
}

}  // namespace

PiggyBanks::PiggyBanks(Server& server) : Feature(server) {
    answer(REQ_MVP_PIGGY_BANK_STATE, CMD_MVP_PIGGY_BANK_STATE, [this](const Request& request) {
        return TypedObject{{KEY_MVP_PIGGY_BANK, state(request.user)}};
    });
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) { stats.put(KEY_MVP_PIGGY_BANK, state(user)); });
    on(hooks().battleFinished, [this](BattleReport& report) {
        for (const BattleParticipant& each : report.participants) {
            if (report.isRanked() && each.mvp && !each.isBot())
                addBadges(each.user, 1);
        }
    });
    command("piggy USER BADGES", "Puts MVP badges into a player's piggy bank.", [this](const Arguments& arguments) {
        const UserId user = feature<Accounts>().named(arguments.text(0));
        addBadges(user, arguments.number(1));
        return std::string(wireName(phaseOf(current(user))));
    });
}

Millis PiggyBanks::duration(std::string_view rule) const {
    return _rules[rule].asInt() * HOUR_MS;
}

const PiggyBanks::Bank& PiggyBanks::current(UserId user) {
    const int level = _players.level(user);
    const auto reached = std::ranges::count_if(_rules["tiers"].items(),
                                               [level](const Value& tier) { return tier["level"].asInt() <= level; });
    if (reached > 0 && now() >= _banks.get(user).cooldownEndsAt) {
        const Millis fillingEnd = now() + duration("fillingHours");
        const Millis graceEnd = fillingEnd + duration("graceHours");
        _banks.edit(user) = {.id = db().nextId("piggy_bank"),
                             .tier = static_cast<int>(reached) - 1,
                             .level = level,
                             .startedAt = now(),
                             .fillingEndsAt = fillingEnd,
                             .graceEndsAt = graceEnd,
                             .cooldownEndsAt = graceEnd + duration("cooldownHours")};
    }
    return _banks.get(user);
}

void PiggyBanks::addBadges(UserId user, int count) {
    if (const Bank& bank = current(user); phaseOf(bank) == PiggyBankPhase::Filling) {
        const int most = tierOf(bank)["badges"].asInt();
        _banks.edit(user).badges += std::clamp(count, 0, most - bank.badges);
    }
}

int PiggyBanks::coinsIn(const Bank& bank) const {
    return bank.broken ? 0 : tierOf(bank)["coins"].asInt() * bank.badges / tierOf(bank)["badges"].asInt();
}

int PiggyBanks::threshold(const Bank& bank) const {
    return tierOf(bank)["coins"].asInt() * _rules["thresholdPercent"].asInt() / 100;
}

PiggyBankPhase PiggyBanks::phaseOf(const Bank& bank) const {
    using enum PiggyBankPhase;
    if (bank.id == 0)
        return Inactive;
    if (bank.broken || now() >= bank.graceEndsAt)
        return Cooldown;
    if (now() >= bank.fillingEndsAt)
        return coinsIn(bank) >= threshold(bank) ? Grace : Cooldown;
    return bank.badges >= tierOf(bank)["badges"].asInt() ? Full : Filling;
}

TypedObject PiggyBanks::state(UserId user) {
    const Bank& bank = current(user);
    const Value& tier = tierOf(bank);
    return writeBank({.enabled = true,
                      .eligible = bank.id != 0,
                      .canPurchase = phaseOf(bank) != PiggyBankPhase::Cooldown && coinsIn(bank) >= threshold(bank),
                      .state = phaseOf(bank),
                      .bankId = bank.id,
                      .tierId = bank.tier + 1,
                      .accountLevel = _players.level(user),
                      .minAccountLevel = _rules["tiers"].items().at(0)["level"].asInt(),
                      .accountLevelAtActivation = bank.level,
                      .currentCoins = coinsIn(bank),
                      .capacityCoins = tier["coins"].asInt(),
                      .badgeProgress = bank.broken ? 0 : bank.badges,
                      .requiredMvpBadgesToFill = tier["badges"].asInt(),
                      .purchaseThresholdCoins = threshold(bank),
                      .purchaseThresholdPercent = _rules["thresholdPercent"].asNumber(),
                      .price = tier["price"].asInt(),
                      .currency = CURRENCY_GEM,
                      .sku = PURPOSE_PIGGY_BANK,
                      .discount = readDiscount(_rules["discount"]),
                      .serverTime = now(),
                      .startedAt = bank.startedAt,
                      .fillingEndsAt = bank.fillingEndsAt,
                      .graceEndsAt = bank.graceEndsAt,
                      .cooldownEndsAt = bank.cooldownEndsAt});
}

Value PiggyBanks::offer(UserId user, std::int64_t bankId) {
    const Bank& bank = current(user);
    require(bank.id != 0 && bank.id == bankId, PIGGY_REFUSED_NOT_FOUND);
    require(!bank.broken, PIGGY_REFUSED_ALREADY_BROKEN);
    require(phaseOf(bank) != PiggyBankPhase::Cooldown, PIGGY_REFUSED_INELIGIBLE);
    require(coinsIn(bank) >= threshold(bank), PIGGY_REFUSED_BELOW_THRESHOLD);
    const Value coins = Value::object({{PACK_ITEM_TYPE, wireName(PackItemType::Currency)},
                                       {PACK_ITEM_ID, CURRENCY_COIN},
                                       {PACK_ITEM_QUANTITY, coinsIn(bank)}});
    return Value::object({{PACK_TYPE, PURPOSE_PIGGY_BANK},
                          {PACK_SKU, PURPOSE_PIGGY_BANK},
                          {PACK_TITLE, "mvp_piggy_bank_title"},
                          {PACK_PRICE, tierOf(bank)["price"]},
                          {PACK_CURRENCY, CURRENCY_GEM},
                          {PACK_CONTENTS, Value::array({coins})}});
}

void PiggyBanks::markSold(UserId user) {
    Bank& bank = _banks.edit(user);
    bank.broken = true;
    bank.cooldownEndsAt = now() + duration("cooldownHours");
}

}  // namespace brannoc::localserver
