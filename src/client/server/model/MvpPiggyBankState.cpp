#include "client/server/model/MvpPiggyBankState.h"

#include "platform/net/TypedObject.h"
#include "protocol/Keys.h"

namespace brannoc {
namespace {

MvpPiggyBankState::Phase parsePhase(std::string_view name) {
    using enum MvpPiggyBankState::Phase;
    if (name == "Inactive")
        return Inactive;
    if (name == "Full")
        return Full;
    if (name == "Grace")
        return Grace;
    return name == "Cooldown" ? Cooldown : Filling;
}

std::optional<MvpPiggyBankState::Discount> readDiscount(const TypedValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const TypedObject& discount = value.asObject();
    return MvpPiggyBankState::Discount{discount.getString("type"), discount.optDouble("value"),
                                       discount.optBool("previewOldPrice")};
}

}  // namespace

std::optional<MvpPiggyBankState> MvpPiggyBankState::read(const TypedObject& params) {
    if (!params[KEY_MVP_PIGGY_BANK].isObject())
        return std::nullopt;
    const TypedObject& bank = params.getObject(KEY_MVP_PIGGY_BANK);
    return MvpPiggyBankState{
        .enabled = bank.getBool("enabled", true),
        .eligible = bank.getBool("eligible", true),
        .canPurchase = bank.getBool("canPurchase"),
        .state = parsePhase(bank.getString("state")),
        .bankId = bank.getLong("bankId"),
        .tierId = bank.getInt("tierId"),
        .configVersion = bank.getString("configVersion"),
        .accountLevel = bank.getInt("accountLevel"),
        .minAccountLevel = bank.getInt("minAccountLevel"),
        .accountLevelAtActivation = bank.getInt("accountLevelAtActivation"),
        .currentCoins = bank.getInt("currentCoins"),
        .capacityCoins = bank.getInt("capacityCoins"),
        .badgeProgress = bank.getInt("badgeProgress"),
        .requiredMvpBadgesToFill = bank.getInt("requiredMvpBadgesToFill"),
        .purchaseThresholdCoins = bank.getInt("purchaseThresholdCoins"),
        .purchaseThresholdPercent = bank.getDouble("purchaseThresholdPercent"),
        .price = bank.optInt("price"),
        .currency = bank.getString("currency"),
        .sku = bank.getString("sku"),
        .discount = readDiscount(bank["discount"]),
        .serverTime = bank.getLong("serverTime"),
        .startedAt = bank.getLong("startedAt"),
        .fillingEndsAt = bank.getLong("fillingEndsAt"),
        .graceEndsAt = bank.getLong("graceEndsAt"),
        .cooldownEndsAt = bank.getLong("cooldownEndsAt"),
    };
}

}  // namespace brannoc
