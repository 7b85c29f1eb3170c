// Each weapon of the first arenas against others of any arena, in duels of even bots at one level.

#include "localserver/battle/BalanceFixture.h"

namespace brannoc::localserver {
namespace {

class WeaponBalance : public BotBalance {};

TEST_F(WeaponBalance, NoWeaponOfTheFirstArenasIsUselessOrAlwaysWins) {
    expectEachCardFair(battle::CardKind::Weapon, 1, 4);
}

}  // namespace
}  // namespace brannoc::localserver
