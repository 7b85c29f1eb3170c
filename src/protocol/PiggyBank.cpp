/*
 * Translates the piggy bank between its typed state and the document that the server sends, and
 * wraps that document under a single key so that it can travel inside a larger answer. Reading is
 * tolerant: a document that is not an object gives nothing, while an object always gives a state,
 * with fallbacks for what it lacks. The reader and the writer name the same keys separately, so a
 * new field has to be added to both.
 */
#include "protocol/PiggyBank.h"

#include "protocol/Reading.h"

namespace brannoc {

namespace {

// A type of nothing is written as an empty string, not left out as a missing discount is.
Value discountDocument(const MvpPiggyBankState::Discount& discount) {
    return Value::object({{DISCOUNT_TYPE, discount.type ? wireName(*discount.type) : ""},
                          {DISCOUNT_VALUE, discount.value},
                          {DISCOUNT_PREVIEW_OLD_PRICE, discount.previewOldPrice}});
}

}  // namespace

// An empty object still counts as a discount, one whose three fields are all nothing; a missing
// one gives no discount at all. The two compare as different states.
std::optional<MvpPiggyBankState::Discount> readPiggyBankDiscount(const Value& discount) {
    if (!discount.isObject())
        return std::nullopt;
    // Filled by position, so the order must follow the fields of `Discount`: type, value, then
    // whether the old price shows.
    return MvpPiggyBankState::Discount{readWireName<DiscountType>(discount[DISCOUNT_TYPE]),
                                       discount[DISCOUNT_VALUE].optionalNumber(),
                                       discount[DISCOUNT_PREVIEW_OLD_PRICE].optionalBool()};
}

std::optional<MvpPiggyBankState> readPiggyBankState(const Value& bank) {
    if (!bank.isObject())
        return std::nullopt;
    // Designated initialisers must keep the order in which the struct declares its fields, or this
    // does not compile. The fallbacks differ on purpose of meaning: `enabled` and `eligible` hold
    // unless the server denies them, while `canPurchase` has to be granted.
    return MvpPiggyBankState{
        .enabled = bank[PIGGY_ENABLED].boolOr(true),
        .eligible = bank[PIGGY_ELIGIBLE].boolOr(true),
        .canPurchase = bank[PIGGY_CAN_PURCHASE].asBool(),
        .state = readWireName<PiggyBankPhase>(bank[PIGGY_PHASE]).value_or(PiggyBankPhase::Filling),
        .bankId = bank[PIGGY_BANK_ID].asInt64(),
        .tierId = bank[PIGGY_TIER_ID].asInt(),
        .configVersion = bank[PIGGY_CONFIG_VERSION].asText(),
        .accountLevel = bank[PIGGY_ACCOUNT_LEVEL].asInt(),
        .minAccountLevel = bank[PIGGY_MIN_ACCOUNT_LEVEL].asInt(),
        .accountLevelAtActivation = bank[PIGGY_LEVEL_AT_ACTIVATION].asInt(),
        .currentCoins = bank[PIGGY_CURRENT_COINS].asInt(),
        .capacityCoins = bank[PIGGY_CAPACITY_COINS].asInt(),
        .badgeProgress = bank[PIGGY_BADGE_PROGRESS].asInt(),
        .requiredMvpBadgesToFill = bank[PIGGY_BADGES_TO_FILL].asInt(),
        .purchaseThresholdCoins = bank[PIGGY_THRESHOLD_COINS].asInt(),
        .purchaseThresholdPercent = bank[PIGGY_THRESHOLD_PERCENT].asNumber(),
        .price = bank[PIGGY_PRICE].optionalInt(),
        .currency = bank[PIGGY_CURRENCY].asText(),
        .sku = bank[PIGGY_SKU].asText(),
        .discount = readPiggyBankDiscount(bank[PIGGY_DISCOUNT]),
        .serverTime = bank[PIGGY_SERVER_TIME].asInt64(),
        .startedAt = bank[PIGGY_STARTED_AT].asInt64(),
        .fillingEndsAt = bank[PIGGY_FILLING_ENDS_AT].asInt64(),
        .graceEndsAt = bank[PIGGY_GRACE_ENDS_AT].asInt64(),
        .cooldownEndsAt = bank[PIGGY_COOLDOWN_ENDS_AT].asInt64(),
    };
}

// The phase is written by its name in the wire table, the same name that the reader looks up. An
// empty config version goes in as a null value rather than as empty text, and so does a missing
// discount; the reader turns them back into empty text and no discount.
Value piggyBankStateDocument(const MvpPiggyBankState& bank) {
    return Value::object({{PIGGY_ENABLED, bank.enabled},
                          {PIGGY_ELIGIBLE, bank.eligible},
                          {PIGGY_PHASE, wireName(bank.state)},
                          {PIGGY_CAN_PURCHASE, bank.canPurchase},
                          {PIGGY_BANK_ID, bank.bankId},
                          {PIGGY_TIER_ID, bank.tierId},
                          {PIGGY_CONFIG_VERSION, bank.configVersion.empty() ? Value() : Value(bank.configVersion)},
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
                          {PIGGY_COOLDOWN_ENDS_AT, bank.cooldownEndsAt},
                          {PIGGY_PRICE, bank.price},
                          {PIGGY_DISCOUNT, bank.discount ? discountDocument(*bank.discount) : Value()}});
}

// Gives an object of one key, ready to be joined with an answer's own fields.
TypedObject carriedPiggyBankFields(const MvpPiggyBankState& bank) {
    return {{KEY_MVP_PIGGY_BANK, TypedObject::fromValue(piggyBankStateDocument(bank))}};
}

std::optional<MvpPiggyBankState> readCarriedPiggyBank(const TypedObject& answer) {
    return readPiggyBankState(answer[KEY_MVP_PIGGY_BANK].toValue());
}

// Looks at the key alone. For an answer that holds a text under it this is true while
// `readCarriedPiggyBank` gives nothing, which lets a caller tell an unreadable bank from one not
// mentioned.
bool carriesPiggyBank(const TypedObject& answer) {
    return answer.has(KEY_MVP_PIGGY_BANK);
}

}  // namespace brannoc
