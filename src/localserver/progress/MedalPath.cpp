/*
 * Lists the gifts of the medal path and hands them out on request. The path comes from the battle
 * configuration, while the store keeps only the medal counts whose gifts a player has claimed. A
 * claim names its gift by that medal count, and the kind of gift decides whether the chests or the
 * player's holdings receive it.
 */
#include "localserver/progress/MedalPath.h"

#include "battle/config/GameConfig.h"
#include "localserver/chests/Chests.h"
#include "protocol/PlayerStats.h"
#include "protocol/Progress.h"
#include "protocol/RewardSlots.h"
#include "protocol/Rewards.h"
#include "protocol/Routing.h"

#include <algorithm>

namespace brannoc::localserver {

using battle::GiftType;
using battle::MedalPathGift;

MedalPath::MedalPath(Server& server) : Feature(server) {
    answer(REQ_USER_MEDAL_PATH, CMD_USER_MEDAL_PATH, &MedalPath::list);
    answer(REQ_CLAIM_MEDAL_PATH_REWARD, CMD_CLAIM_MEDAL_PATH_REWARD, &MedalPath::claim).echo(medalPathClaimEcho());
}

// Claims are known only by their medal count, so each gift on the path needs a count of its own.
// Two gifts with the same count would share one claim.
bool MedalPath::isClaimed(UserId user, int medal) {
    const std::vector<int>& claimed = _claims.get(user).medals;
    return std::find(claimed.begin(), claimed.end(), medal) != claimed.end();
}

// The client takes the first gift that is not listed for the next to earn.
TypedObject MedalPath::list(const Request& request) {
    std::vector<MedalPathReward> states;
    for (const MedalPathGift& gift : config().progress().medalPath) {
        const bool claimed = isClaimed(request.user, gift.medal);
        // A claimed gift stays in the list even if the player's medals have since dropped below
        // it. An unclaimed one drops out again.
        if (claimed || gift.medal <= _players.get(request.user).medals)
            states.push_back({gift.medal, claimed ? MedalPathState::Claimed : MedalPathState::Reached});
    }
    return medalPathDocument(states);
}

TypedObject MedalPath::claim(const Request& request) {
    const MedalPathClaimRequest asked = readMedalPathClaimRequest(request.params);
    const int medal = asked.medal;
    const std::vector<MedalPathGift>& path = config().progress().medalPath;
    const auto gift =
        std::find_if(path.begin(), path.end(), [medal](const MedalPathGift& each) { return each.medal == medal; });
    // The medal must match a gift exactly, and the player must hold that many now. With gifts at
    // 100 and 200, asking for 150 is refused even with 300 medals.
    require(gift != path.end() && medal <= _players.get(request.user).medals, RewardRefusal::NotReached);
    require(!isClaimed(request.user, medal), RewardRefusal::AlreadyClaimed);

    _claims.edit(request.user).medals.push_back(medal);
    hand(request.user, *gift, asked.index);
    return {};
}

void MedalPath::hand(UserId user, const MedalPathGift& gift, int choice) {
    switch (gift.type) {
        case GiftType::Coin:
        case GiftType::Gem: _players.grant(user, {{gift.type == GiftType::Coin ? "coin" : "gem", gift.amount}}); break;
        case GiftType::Chest: feature<Chests>().give(user, CHEST_SLOT_MEDAL_PATH, gift.chestID); break;
        case GiftType::Choice:
            // The index comes from the client and is used to reach into the items, so it must lie
            // between 0 and the last item. The other kinds of gift ignore it.
            require(choice >= 0 && choice < std::ssize(gift.items), SERVER_FAULT_TEXT);
            _players.grant(user, {{gift.items[choice], gift.quantity}});
            break;
        case GiftType::Unknown: throw Refusal(SERVER_FAULT_TEXT);
    }
}

}  // namespace brannoc::localserver
