#include "client/server/model/PassReceipts.h"

#include "client/server/model/BattlePassRules.h"
#include "protocol/BattlePass.h"

namespace brannoc {

std::optional<PassClaimReceipt> PassClaimReceipt::read(const Value& receipt) {
    if (!BattlePassRules::validReceipt(receipt))
        return std::nullopt;
    return PassClaimReceipt{.rewardId = receipt[KEY_PASS_REWARD_ID].asInt64(),
                            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
                            .granted = receipt[PASS_RECEIPT_GRANTED],
                            .selectedOption = receipt[PASS_RECEIPT_SELECTED_OPTION].asText(),
                            .wildCards = receipt[PASS_RECEIPT_WILD_CARDS],
                            .wildRevision = receipt[PASS_RECEIPT_WILD_REVISION].asInt64(),
                            .wildUnlockLevel = receipt[PASS_RECEIPT_WILD_UNLOCK_LEVEL].asInt64(),
                            .wildEnabled = receipt[PASS_RECEIPT_WILD_ENABLED].isTrue()};
}

std::optional<ClanGiftReceipt> ClanGiftReceipt::read(const Value& receipt) {
    if (!BattlePassRules::validClanGiftReceipt(receipt))
        return std::nullopt;
    return ClanGiftReceipt{receipt[KEY_PASS_PURCHASE_ID].asInt64(), receipt[PASS_RECEIPT_GRANTED].asInt()};
}

}  // namespace brannoc
