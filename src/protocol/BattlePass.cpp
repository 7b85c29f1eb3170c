#include "protocol/BattlePass.h"

namespace brannoc {

Value passReceiptDocument(const PassClaimReceipt& receipt) {
    return Value::object(
        {{KEY_PASS_REWARD_ID, receipt.rewardId},
         {PASS_RECEIPT_REPLAYED, receipt.replayed},
         {PASS_RECEIPT_GRANTED, receipt.granted},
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
