/*
 * Turns the grant of a premium pass into a coin gift for the buyer's clan: offer stores the gift
 * and posts a chat message that refers to it, payload shows it to each viewer, and claim pays out
 * one share per recipient. The set of claimants in the stored gift ties the last two together.
 */
#include "localserver/clans/ClanGifts.h"

#include "localserver/pass/BattlePass.h"
#include "protocol/BattlePass.h"
#include "protocol/ClanChat.h"
#include "protocol/Clans.h"
#include "protocol/Rewards.h"

#include <algorithm>
#include <limits>

namespace brannoc::localserver {

ClanGifts::ClanGifts(Server& server) : Feature(server) {
    on(feature<BattlePass>().premiumGranted, &ClanGifts::offer);
    feature<BattlePass>().addAction(PassAction::ClanGift, std::bind_front(&ClanGifts::claim, this));
    feature<ClanChat>().setPayload(ChatMessageKind::System, std::bind_front(&ClanGifts::payload, this));
}

void ClanGifts::offer(UserId buyer) {
    const Clan* clan = _clans.clanOf(buyer);
    if (!clan)
        return;
    const std::int64_t id = db().nextId("clan_gift");
    // Name, coins and members are copied as they are now, so later joiners get no share and later
    // renames or rule changes don't alter the gift.
    _gifts.edit(id) = {clan->id, feature<Accounts>().get(buyer).name, _clans.rules()["giftCoins"].asInt(),
                       clan->members};
    // Posted after the gift is stored, because payload looks it up by this subject.
    feature<ClanChat>().post(clan->id, {.kind = ChatMessageKind::System, .subject = id});
}

// A recipient who leaves the clan loses the right to claim, and has it again on returning.
bool ClanGifts::isFor(const Gift& gift, UserId user) {
    return _clans.membership(user).clan == gift.clan && std::ranges::count(gift.recipients, user) > 0;
}

Value ClanGifts::claim(UserId user, const PassRequest& asked) {
    const std::int64_t id = asked.purchaseId;
    require(isFor(_gifts.get(id), user), ClanChatRefusal::GiftFailed);
    Gift& gift = _gifts.edit(id);
    const bool replayed = !gift.claimed.insert(user).second;
    // A repeated claim gets a receipt too, marked as replayed and with nothing granted.
    const int granted = replayed ? 0 : gift.coins;
    Players& players = feature<Players>();
    // Subtracting on this side keeps the test itself from overflowing. For a gift of 100, balances
    // above 2147483547 are refused.
    require(players.get(user).coins <= std::numeric_limits<int>::max() - granted, PassRefusal::BalanceLimit);
    players.grant(user, {{REWARD_COIN, granted}});
    return clanGiftReceiptDocument({.purchaseId = id,
                                    .coins = gift.coins,
                                    .replayed = replayed,
                                    .granted = granted,
                                    .balance = players.get(user).coins});
}

Value ClanGifts::payload(std::int64_t id, UserId viewer) {
    const Gift& gift = _gifts.get(id);
    const bool claimed = gift.claimed.contains(viewer);
    return premiumPassPayloadDocument(
        {.buyer = gift.buyer,
         .gift = {
             .purchaseId = id, .coins = gift.coins, .canClaim = !claimed && isFor(gift, viewer), .claimed = claimed}});
}

}  // namespace brannoc::localserver
