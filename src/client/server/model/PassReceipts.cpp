/*
 * Turns a claim's receipt into a typed record once BattlePassRules has accepted it. The check
 * comes first because the reads after it test almost nothing themselves; a receipt that fails
 * gives nothing at all, not a partly filled record.
 */
#include "client/server/model/PassReceipts.h"

#include "client/server/model/BattlePassRules.h"

namespace brannoc {

std::optional<PassClaimReceipt> readPassClaimReceipt(const Value& receipt) {
    if (!BattlePassRules::validReceipt(receipt))
        return std::nullopt;
    // Wild cards stay unset when the receipt has none, which differs from balances that are
    // present and zero. The other wild fields are read either way, so wildCards is the one to
    // test.
    const Value& wild = receipt[PASS_RECEIPT_WILD_CARDS];
    return PassClaimReceipt{.rewardId = receipt[KEY_PASS_REWARD_ID].asInt64(),
                            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
                            .granted = receipt[PASS_RECEIPT_GRANTED],
                            .selectedOption = receipt[PASS_RECEIPT_SELECTED_OPTION].asText(),
                            .wildCards = wild.isAbsent() ? std::nullopt : std::optional(readWildBalances(wild)),
                            .wildRevision = receipt[PASS_RECEIPT_WILD_REVISION].asInt64(),
                            .wildUnlockLevel = receipt[PASS_RECEIPT_WILD_UNLOCK_LEVEL].asInt64(),
                            .wildEnabled = receipt[PASS_RECEIPT_WILD_ENABLED].isTrue()};
}

std::optional<ClanGiftReceipt> readClanGiftReceipt(const Value& receipt) {
    if (!BattlePassRules::validClanGiftReceipt(receipt))
        return std::nullopt;
    // Here granted is a plain number, whereas the pass receipt keeps its granted member as a
    // Value.
    return ClanGiftReceipt{.purchaseId = receipt[KEY_PASS_PURCHASE_ID].asInt64(),
                           .coins = receipt[PASS_GIFT_COINS].asInt(),
                           .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
                           .granted = receipt[PASS_RECEIPT_GRANTED].asInt(),
                           .balance = receipt[PASS_GIFT_BALANCE].asInt()};
}

}  // namespace brannoc
