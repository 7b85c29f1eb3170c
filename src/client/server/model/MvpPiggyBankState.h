#pragma once

// The piggy bank that the player's MVP badges fill. Times are the server's, in milliseconds, and 0 when not sent.

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

struct MvpPiggyBankState {
    enum class Phase { Inactive, Filling, Full, Grace, Cooldown };
    struct Discount {
        std::string type;
        std::optional<double> value;
        std::optional<bool> previewOldPrice;
    };

    /// The bank of an answer that carries one.
    static std::optional<MvpPiggyBankState> read(const TypedObject& params);

    /// Both hold when the server leaves them out.
    bool enabled = true;
    bool eligible = true;
    bool canPurchase = false;
    Phase state = Phase::Filling;
    std::int64_t bankId = 0;
    int tierId = 0;
    std::string configVersion;

    int accountLevel = 0;
    int minAccountLevel = 0;
    int accountLevelAtActivation = 0;

    int currentCoins = 0;
    int capacityCoins = 0;
    int badgeProgress = 0;
    int requiredMvpBadgesToFill = 0;
    int purchaseThresholdCoins = 0;
    double purchaseThresholdPercent = 0;

    std::optional<int> price;
    std::string currency;
    std::string sku;
    std::optional<Discount> discount;

    std::int64_t serverTime = 0;
    std::int64_t startedAt = 0;
    std::int64_t fillingEndsAt = 0;
    std::int64_t graceEndsAt = 0;
    std::int64_t cooldownEndsAt = 0;
};

}  // namespace brannoc
