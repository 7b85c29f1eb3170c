// Each hero against another or none, in duels of even bots at one level.

#include "localserver/battle/BalanceFixture.h"

namespace brannoc::localserver {
namespace {

class HeroBalance : public BotBalance {};

TEST_F(HeroBalance, NoHeroIsUselessOrAlwaysWins) {
    expectEachCardFair(battle::CardKind::Hero, 0, 99);
}

}  // namespace
}  // namespace brannoc::localserver
