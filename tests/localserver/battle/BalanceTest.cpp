// Whole battles between bots, without a server. They are seeded, so the figures move only with the rules or the data.

#include "localserver/battle/BalanceFixture.h"

#include <algorithm>

#include "battle/model/Battlefield.h"

namespace brannoc::localserver {
namespace {

// Enough for the newcomer's share to be known to about four points either way; the bounds are wider than that, and the
// bench measures the same duels a thousand times each.
constexpr int FIRST_DUELS_EACH = 40;

class Balance : public BotBalance {};

TEST_F(Balance, ANewcomerWinsAboutHalfOfTheirFirstDuelsAndEachTakesMinutes) {
    Record first;
    for (const int medals : FIRST_DUELS_MEDALS) {
        first += play(FIRST_DUELS_EACH, [&] { return newcomerDuel(medals); });
    }
    const double duels = std::size(FIRST_DUELS_MEDALS);
    RecordProperty("newcomerWins", concat(first.winShare / duels));
    EXPECT_NEAR(first.winShare / duels, 0.5, 0.12);
    EXPECT_GT(first.minutes / duels, 2);
    EXPECT_LT(first.minutes / duels, 5);
    // A bad start still leaves a battle to fight: few losses end with the bot ahead by half of its health or more.
    RecordProperty("oneSidedLosses", concat(first.oneSidedLosses() / duels));
    EXPECT_LT(first.oneSidedLosses() / duels, 0.15);
    // A newcomer aims near where the barrel starts: a bot that flew the mirror of that arc would meet their shot in
    // the air some turn in every duel.
    RecordProperty("collisions", concat(first.collisions / duels));
    EXPECT_LT(first.collisions / duels, 0.7);
}

// A person's client never ends the moving state, which runs out, and a newcomer lets some turns run out too.
TEST_F(Balance, APersonSitsOutTheMovingStateAndANewcomerLetsSomeTurnsRunOut) {
    const Record quick = play(3, [&] { return against(starter({.drives = false, .shoots = false, .hand = Hand{}})); });
    const double turnTime = quick.minutes * MINUTE_MS / quick.turns;
    RecordProperty("turnSeconds", concat(turnTime / SECOND_MS));
    EXPECT_GT(turnTime, static_cast<double>(settings().movingTime + settings().scoringTime));

    const Record newcomers = play(FIRST_DUELS_EACH, [&] { return newcomerDuel(FIRST_DUELS_MEDALS[0]); });
    EXPECT_NEAR(newcomers.lostTurns, NEWCOMER_HAND.lostTurns, 0.06);
}

// A bot's misses fall beyond the mark as often as short of it, even where a shot that carried so far would need more
// than full power: such a shot comes down short instead, so a far mark is never the easier one. Both marks stand by the
// field's side, off which shots that carry beyond them bounce back.
TEST_F(Balance, ANoviceHitsAFarMarkNoMoreOftenThanANearOne) {
    const auto hitsFrom = [&](double distance) {
        return play(30,
                    [&] {
                        Seat target = starter({.drives = false, .shoots = false});
                        target.user = -1;
                        target.x = battle::RIGHT_LIMIT_X - 20;
                        Seat bot = starter({.drives = false});
                        bot.x = *target.x - distance;
                        return BattlePlan{.arena = 1, .teams = {{bot}, {target}}, .timeLimit = 2 * MINUTE_MS};
                    })
            .hits;
    };
    const double near = hitsFrom(600);
    const double far = hitsFrom(battle::PLAYGROUND_WIDTH - 60);
    RecordProperty("hits", concat(near, " near, ", far, " far"));
    EXPECT_LT(far, near);
}

// The lessons' last battle is the first without help: the enemy has less health, but aims and drives as a bot does.
TEST_F(Balance, ANewcomerWinsTheLastLessonMoreOftenThanNot) {
    const Record last = play(FIRST_DUELS_EACH, [&] { return lesson("tutorialBattle4"); });
    RecordProperty("newcomerWins", concat(last.winShare));
    EXPECT_GT(last.winShare, 0.55);
    EXPECT_GT(last.rivalHits, 0.15) << "the enemy should still hit now and then";
}

TEST_F(Balance, ANewcomerCanWinAndAnIdlePlayerLoses) {
    const Record clumsy = play(60, [&] { return against(starter({.skill = 0.3})); });
    RecordProperty("newcomerWins", concat(clumsy.winShare));
    EXPECT_GT(clumsy.winShare, 0.5);
    EXPECT_GT(clumsy.minutes, 2);
    EXPECT_LT(clumsy.minutes, 5);

    const Record idle = play(10, [&] { return against(starter({.drives = false, .shoots = false})); });
    EXPECT_EQ(idle.winShare, 0);
    EXPECT_LT(idle.turns, 13) << "it would outlast the time limit";
}

TEST_F(Balance, MastersBeatNovicesAndStillNeedMinutesForEachOther) {
    const Record uneven = play(10, [&] {
        BattlePlan plan = against(veteran(5000));
        plan.teams[1][0].bot->skill = 0;
        return plan;
    });
    EXPECT_GT(uneven.winShare, 0.75);
    EXPECT_GT(play(10, [&] { return against(veteran(5000)); }).minutes, 2);
}

}  // namespace
}  // namespace brannoc::localserver
