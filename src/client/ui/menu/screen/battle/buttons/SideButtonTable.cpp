// The battle tab's side buttons, from the top down: daily rewards, missions, friends, inbox, leaderboard, piggy bank
// and special offer.

#include "client/ui/menu/screen/battle/buttons/DailyRewardsButton.h"
#include "client/ui/menu/screen/battle/buttons/FriendsButton.h"
#include "client/ui/menu/screen/battle/buttons/InboxButton.h"
#include "client/ui/menu/screen/battle/buttons/LeaderboardButton.h"
#include "client/ui/menu/screen/battle/buttons/MissionsButton.h"
#include "client/ui/menu/screen/battle/buttons/PiggyBankButton.h"
#include "client/ui/menu/screen/battle/buttons/SideButtonColumn.h"
#include "client/ui/menu/screen/battle/buttons/SpecialOfferButton.h"

namespace brannoc {

void SideButtonColumn::addButtons() {
    add(make<DailyRewardsButton>());
    add(make<MissionsButton>());
    add(make<FriendsButton>());
    add(make<InboxButton>());
    add(make<LeaderboardButton>());
}

void SideButtonColumn::addOfferButtons() {
    add(make<PiggyBankButton>());
    add(make<SpecialOfferButton>());
}

}  // namespace brannoc
