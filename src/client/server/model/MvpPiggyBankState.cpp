#include "client/server/model/MvpPiggyBankState.h"

#include "platform/core/Runtime.h"
#include "platform/net/TypedObject.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

std::optional<MvpPiggyBankState::Discount> readDiscount(const TypedValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const TypedObject& discount = value.asObject();
    return MvpPiggyBankState::Discount{discount.getString(DISCOUNT_TYPE), discount.optDouble(DISCOUNT_VALUE),
                                       discount.optBool(DISCOUNT_PREVIEW_OLD_PRICE)};
}

}  // namespace

PiggyBankData& PiggyBankData::instance() {
    return service<PiggyBankData>();
}

std::optional<MvpPiggyBankState> readPiggyBank(const TypedObject& params) {
    if (!params[KEY_MVP_PIGGY_BANK].isObject())
        return std::nullopt;
    const TypedObject& bank = params.getObject(KEY_MVP_PIGGY_BANK);
    return MvpPiggyBankState{
        .enabled = bank.getBool(PIGGY_ENABLED, true),
        .eligible = bank.getBool(PIGGY_ELIGIBLE, true),
        .canPurchase = bank.getBool(PIGGY_CAN_PURCHASE),
        .state = fromWireName<PiggyBankPhase>(bank.getString(PIGGY_PHASE)).value_or(PiggyBankPhase::Filling),
        .bankId = bank.getLong(PIGGY_BANK_ID),
        .tierId = bank.getInt(PIGGY_TIER_ID),
        .configVersion = bank.getString(PIGGY_CONFIG_VERSION),
        .accountLevel = bank.getInt(PIGGY_ACCOUNT_LEVEL),
        .minAccountLevel = bank.getInt(PIGGY_MIN_ACCOUNT_LEVEL),
        .accountLevelAtActivation = bank.getInt(PIGGY_LEVEL_AT_ACTIVATION),
        .currentCoins = bank.getInt(PIGGY_CURRENT_COINS),
        .capacityCoins = bank.getInt(PIGGY_CAPACITY_COINS),
        .badgeProgress = bank.getInt(PIGGY_BADGE_PROGRESS),
        .requiredMvpBadgesToFill = bank.getInt(PIGGY_BADGES_TO_FILL),
        .purchaseThresholdCoins = bank.getInt(PIGGY_THRESHOLD_COINS),
        .purchaseThresholdPercent = bank.getDouble(PIGGY_THRESHOLD_PERCENT),
        .price = bank.optInt(PIGGY_PRICE),
        .currency = bank.getString(PIGGY_CURRENCY),
        .sku = bank.getString(PIGGY_SKU),
        .discount = readDiscount(bank[PIGGY_DISCOUNT]),
        .serverTime = bank.getLong(PIGGY_SERVER_TIME),
        .startedAt = bank.getLong(PIGGY_STARTED_AT),
        .fillingEndsAt = bank.getLong(PIGGY_FILLING_ENDS_AT),
        .graceEndsAt = bank.getLong(PIGGY_GRACE_ENDS_AT),
        .cooldownEndsAt = bank.getLong(PIGGY_COOLDOWN_ENDS_AT),
    };
}

}  // namespace brannoc
