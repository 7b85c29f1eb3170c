#include "localserver/progress/FirstHour.h"

#include <gtest/gtest.h>

namespace brannoc::localserver {
namespace {

// Five-minute duels, half of them won. Friends open at level 4 and the battalion and the map at level 5: within the
// first hour for one who upgrades what they can, and soon after it for one who never upgrades, from the duels alone.
// Chests opened between duels leave room for what the wins bring.
TEST(FirstHourTest, ANewcomerWhoWinsHalfTheirDuelsReachesFriendsInAnHourAndTheBattalionSoonAfter) {
    for (const bool upgrades : {true, false}) {
        FirstHour hour(upgrades);
        const std::vector<FirstHour::Duel> duels = hour.playMany(24, 0.5);
        const auto levelAfter = [&](int duel) { return duels[static_cast<std::size_t>(duel - 1)].level; };
        EXPECT_LT(levelAfter(1), 4) << upgrades;
        EXPECT_GE(levelAfter(12), 4) << upgrades;
        EXPECT_GE(levelAfter(upgrades ? 12 : 24), 5) << upgrades;
        if (!upgrades) {
            EXPECT_LT(levelAfter(6), 4) << "the duels alone pay a level at a time";
        }
        for (std::size_t each = 0; each < duels.size(); ++each)
            EXPECT_FALSE(duels[each].slotsFull) << upgrades << " duel " << each + 1;
    }
}

// Every chest brings a card of each of its rarities that the newcomer has never had, while there is one.
TEST(FirstHourTest, TheFirstHoursChestsBringEveryCommonAndRareOfTheFirstArena) {
    FirstHour hour;
    hour.playMany(12, 0.5);
    EXPECT_EQ(hour.unseen(1, {battle::Rarity::Common, battle::Rarity::Rare}), std::vector<std::string>());
}

}  // namespace
}  // namespace brannoc::localserver
