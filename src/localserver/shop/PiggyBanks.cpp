/*
 * Runs each player's piggy bank as a stored record of badges and end times, from which coins,
 * threshold and phase are worked out anew at each reading. No timer drives it: current() begins
 * the next bank when it is asked for one and the last cooldown is over, so filling, showing and
 * quoting a bank go through it first. Ranked battles add badges, offer() turns them into a priced
 * pack, and markSold() closes the bank once that pack is paid for.
 */
#include "localserver/shop/PiggyBanks.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Calendar.h"
#include "protocol/PackKinds.h"
#include "protocol/PiggyBank.h"

#include <algorithm>

namespace brannoc::localserver {

PiggyBanks::PiggyBanks(Server& server) : Feature(server) {
    answer(REQ_MVP_PIGGY_BANK_STATE, CMD_MVP_PIGGY_BANK_STATE,
           [this](const Request& request) { return carriedPiggyBankFields(stateOf(request.user)); });
    on(hooks().statsAnswer,
       [this](UserId user, TypedObject& stats) { stats.merge(carriedPiggyBankFields(stateOf(user))); });
    on(hooks().battleFinished, [this](BattleReport& report) {
        for (const BattleParticipant& each : report.participants) {
            if (report.isRanked() && each.mvp && !each.isBot())
                addBadges(each.user, 1);
        }
    });
    command("piggy USER BADGES", "Puts MVP badges into a player's piggy bank.", [this](const Arguments& arguments) {
        const UserId user = feature<Accounts>().named(arguments.text(0));
        // The limits of a battle's badge hold here too: a bank that is not filling takes nothing.
        addBadges(user, arguments.number(1));
        return std::string(wireName(phaseOf(current(user))));
    });
}

Millis PiggyBanks::duration(std::string_view rule) const {
    return _rules[rule].asInt() * HOUR_MS;
}

const PiggyBanks::Bank& PiggyBanks::current(UserId user) {
    const int level = _players.level(user);
    // Counting gives the right tier only while the rules list tiers by rising level. With tiers at
    // levels 5, 10 and 20, a player of level 12 has reached two and gets index 1.
    const auto reached = std::ranges::count_if(_rules["tiers"].items(),
                                               [level](const Value& tier) { return tier["level"].asInt() <= level; });
    // A player without a bank has a cooldown end of 0, so the first begins as soon as the lowest
    // tier is reached.
    if (reached > 0 && now() >= _banks.get(user).cooldownEndsAt) {
        const Millis fillingEnd = now() + duration("fillingHours");
        const Millis graceEnd = fillingEnd + duration("graceHours");
        // The whole record is replaced, which also sets badges back to 0 and broken to false.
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
        // Filling means that badges are still below the most, so the upper bound stays above 0.
        // With 8 of 10 badges a count of 5 adds 2, and a negative count adds none.
        _banks.edit(user).badges += std::clamp(count, 0, most - bank.badges);
    }
}

int PiggyBanks::coinsIn(const Bank& bank) const {
    // Multiplying before dividing keeps the rounding loss below one coin: 3 of 7 badges in a bank
    // of 1000 give 428, not 426.
    return bank.broken ? 0 : tierOf(bank)["coins"].asInt() * bank.badges / tierOf(bank)["badges"].asInt();
}

int PiggyBanks::threshold(const Bank& bank) const {
    return tierOf(bank)["coins"].asInt() * _rules["thresholdPercent"].asInt() / 100;
}

PiggyBankPhase PiggyBanks::phaseOf(const Bank& bank) const {
    using enum PiggyBankPhase;
    // Must come first, for the end times of an absent bank are 0 and would read as long past.
    if (bank.id == 0)
        return Inactive;
    if (bank.broken || now() >= bank.graceEndsAt)
        return Cooldown;
    // Grace is only for a bank that has reached its threshold. Any other goes straight to
    // cooldown, but its stored cooldown end stays where it was.
    if (now() >= bank.fillingEndsAt)
        return coinsIn(bank) >= threshold(bank) ? Grace : Cooldown;
    return bank.badges >= tierOf(bank)["badges"].asInt() ? Full : Filling;
}

MvpPiggyBankState PiggyBanks::stateOf(UserId user) {
    // May begin a new bank, so even a request for the state can write.
    const Bank& bank = current(user);
    const Value& tier = tierOf(bank);
    return {.enabled = true,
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
            .discount = readPiggyBankDiscount(_rules["discount"]),
            .serverTime = now(),
            .startedAt = bank.startedAt,
            .fillingEndsAt = bank.fillingEndsAt,
            .graceEndsAt = bank.graceEndsAt,
            .cooldownEndsAt = bank.cooldownEndsAt};
}

QuotedPack PiggyBanks::offer(UserId user, std::int64_t bankId) {
    const Bank& bank = current(user);
    require(bank.id != 0 && bank.id == bankId, PiggyBankRefusal::NotFound);
    // Asked before the phase, because a broken bank also counts as being in cooldown and would be
    // refused as ineligible.
    require(!bank.broken, PiggyBankRefusal::AlreadyBroken);
    require(phaseOf(bank) != PiggyBankPhase::Cooldown, PiggyBankRefusal::Ineligible);
    require(coinsIn(bank) >= threshold(bank), PiggyBankRefusal::BelowThreshold);
    return {.type = PackType::PiggyBank,
            .sku = PURPOSE_PIGGY_BANK,
            .titleId = "mvp_piggy_bank_title",
            .price = tierOf(bank)["price"].optionalNumber(),
            .currency = CURRENCY_GEM,
            .contents = {{.type = PackItemType::Currency, .id = CURRENCY_COIN, .quantity = coinsIn(bank)}}};
}

void PiggyBanks::markSold(UserId user) {
    Bank& bank = _banks.edit(user);
    bank.broken = true;
    // The pause now runs from the sale instead of from the end of the grace.
    bank.cooldownEndsAt = now() + duration("cooldownHours");
}

}  // namespace brannoc::localserver
