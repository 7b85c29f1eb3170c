// Each weapon of the later arenas against others of any arena, in duels of even bots at one level.

#include "localserver/battle/BalanceFixture.h"

namespace brannoc::localserver {
namespace {

class LateWeaponBalance : public BotBalance {};

TEST_F(LateWeaponBalance, NoWeaponOfTheLaterArenasIsUselessOrAlwaysWins) {
    expectEachCardFair(battle::CardKind::Weapon, 5, 99);
}

}  // namespace
}  // namespace brannoc::localserver
