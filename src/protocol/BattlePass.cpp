#include "protocol/BattlePass.h"

#include "protocol/Reading.h"
#include "protocol/RewardAmount.h"

#include <utility>

namespace brannoc {

std::optional<PassEarningRules> readPassEarningRules(const Value& rules) {
    if (!rules.isObject())
        return std::nullopt;
    return PassEarningRules{.completionXp = rules[PASS_EARNING_COMPLETION_XP].asInt(),
                            .winXp = rules[PASS_EARNING_WIN_XP].asInt(),
                            .eligibleModes = rules[PASS_EARNING_MODES].asTexts(),
                            .eligibleKinds = readAll(rules[PASS_EARNING_KINDS], [](const Value& kind) {
                                return readWireName<PassBattleKind>(kind).value_or(PassBattleKind::Other);
                            })};
}

PassClaimReceipt readPassReceipt(const Value& receipt) {
    const Value& wild = receipt[PASS_RECEIPT_WILD_CARDS];
    return {.rewardId = receipt[KEY_PASS_REWARD_ID].asInt64(),
            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
            .granted = readRewardAmounts(receipt[PASS_RECEIPT_GRANTED]),
            .selectedOption = receipt[PASS_RECEIPT_SELECTED_OPTION].asText(),
            .wildCards = wild.isAbsent() ? std::nullopt : std::optional(readWildBalances(wild)),
            .wildRevision = receipt[PASS_RECEIPT_WILD_REVISION].asInt64(),
            .wildUnlockLevel = receipt[PASS_RECEIPT_WILD_UNLOCK_LEVEL].asInt64(),
            .wildEnabled = receipt[PASS_RECEIPT_WILD_ENABLED].isTrue()};
}

ClanGiftReceipt readClanGiftReceipt(const Value& receipt) {
    return {.purchaseId = receipt[KEY_PASS_PURCHASE_ID].asInt64(),
            .coins = receipt[PASS_GIFT_COINS].asInt(),
            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
            .granted = receipt[PASS_RECEIPT_GRANTED].asInt(),
            .balance = receipt[PASS_GIFT_BALANCE].asInt()};
}

Value passEarningRulesDocument(const PassEarningRules& rules) {
    return Value::object({{PASS_EARNING_COMPLETION_XP, rules.completionXp},
                          {PASS_EARNING_WIN_XP, rules.winXp},
                          {PASS_EARNING_MODES, rules.eligibleModes},
                          {PASS_EARNING_KINDS, documentsOf(rules.eligibleKinds, [](PassBattleKind kind) {
                               return Value(wireName(kind));
                           })}});
}

Value passReceiptDocument(const PassClaimReceipt& receipt) {
    return Value::object(
        {{KEY_PASS_REWARD_ID, receipt.rewardId},
         {PASS_RECEIPT_REPLAYED, receipt.replayed},
         {PASS_RECEIPT_GRANTED, rewardAmountsDocument(receipt.granted)},
         {PASS_RECEIPT_SELECTED_OPTION, receipt.selectedOption},
         {PASS_RECEIPT_WILD_CARDS, receipt.wildCards ? wildBalancesDocument(*receipt.wildCards) : Value()},
         {PASS_RECEIPT_WILD_REVISION, receipt.wildRevision},
         {PASS_RECEIPT_WILD_UNLOCK_LEVEL, receipt.wildUnlockLevel},
         {PASS_RECEIPT_WILD_ENABLED, receipt.wildEnabled}});
}

Value clanGiftReceiptDocument(const ClanGiftReceipt& receipt) {
    return Value::object({{KEY_PASS_PURCHASE_ID, receipt.purchaseId},
                          {PASS_GIFT_COINS, receipt.coins},
                          {PASS_GIFT_CLAIMED, true},
                          {PASS_RECEIPT_REPLAYED, receipt.replayed},
                          {PASS_RECEIPT_GRANTED, receipt.granted},
                          {PASS_GIFT_BALANCE, receipt.balance}});
}

}  // namespace brannoc
