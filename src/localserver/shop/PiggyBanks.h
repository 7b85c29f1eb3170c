#pragma once
// The piggy bank: MVP badges fill it with coins for some days, and it can be broken for gems until its grace is over.
// After a pause a new one begins.

#include "localserver/Feature.h"
#include "localserver/player/Players.h"
#include "protocol/PiggyBank.h"
#include "protocol/Purchases.h"

namespace brannoc::localserver {

class PiggyBanks final : public Feature {
public:
    explicit PiggyBanks(Server& server);

    /// The player's bank as it is now.
    MvpPiggyBankState stateOf(UserId user);
    /// The bank as a pack. Refuses one that cannot be broken now.
    QuotedPack offer(UserId user, std::int64_t bankId);
    void markSold(UserId user);

private:
    struct Bank {
        /// 0 before the player's first.
        std::int64_t id = 0;
        int tier = 0;
        int level = 0;
        int badges = 0;
        bool broken = false;
        Millis startedAt = 0;
        Millis fillingEndsAt = 0;
        Millis graceEndsAt = 0;
        Millis cooldownEndsAt = 0;
        STORED_FIELDS(id, tier, level, badges, broken, startedAt, fillingEndsAt, graceEndsAt, cooldownEndsAt)
    };

    /// Begins a new one if that is due.
    const Bank& current(UserId user);
    void addBadges(UserId user, int count);
    const Value& tierOf(const Bank& bank) const { return _rules["tiers"][static_cast<std::size_t>(bank.tier)]; }
    int coinsIn(const Bank& bank) const;
    int threshold(const Bank& bank) const;
    PiggyBankPhase phaseOf(const Bank& bank) const;
    Millis duration(std::string_view rule) const;

    const Value& _rules = data("shop")["piggyBank"];
    Players& _players = feature<Players>();
    Documents<Bank> _banks{db(), "piggy_bank"};
};

}  // namespace brannoc::localserver
