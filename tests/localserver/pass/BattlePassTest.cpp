#include "localserver/pass/BattlePass.h"

#include "localserver/ServerFixture.h"
#include "platform/core/Text.h"
#include "protocol/BattlePass.h"
#include "protocol/FeatureEnvelope.h"

namespace brannoc::localserver {
namespace {

using BattlePassTest = ServerFixture;

// A ranked battle of a mode that the rules list, or of a kind listed apart from the modes, earns its XP and more for a
// win; for each player here it is the first, which also completes the introduction. The state shows the same rules.
TEST_F(BattlePassTest, TheEarningRulesDecideWhichBattlesEarnXp) {
    const Value& pass = server().data("pass");
    const int finished =
        pass[PASS_EARNING_RULES][PASS_EARNING_COMPLETION_XP].asInt() + pass[PASS_INTRO][PASS_XP].asInt();
    const int won = finished + pass[PASS_EARNING_RULES][PASS_EARNING_WIN_XP].asInt();
    struct Battle {
        const char* mode;
        bool friendly;
        Outcome outcome;
        int xp;
    };
    int players = 0;
    for (const Battle& battle : std::initializer_list<Battle>{{"1v1", false, Outcome::Win, won},
                                                              {"3v3", false, Outcome::Loss, finished},
                                                              {"1v1", true, Outcome::Win, 0},
                                                              {"sandbox", false, Outcome::Win, 0},
                                                              {"challenge", false, Outcome::Loss, finished},
                                                              {"kesh_map_duel", false, Outcome::Win, won}}) {
        const std::string name = concat("Racer", ++players);
        const ScriptedClient& player = join(name, "level=5");
        BattleReport report{.mode = BattleMode::read(battle.mode), .friendly = battle.friendly};
        report.participants.push_back({.user = player.user(), .outcome = battle.outcome});
        server().transact([&] { server().hooks().battleFinished(report); });
        EXPECT_EQ(command(concat("pass ", name)), concat(battle.xp)) << battle.mode << " " << battle.friendly;
    }

    const Value state = join("Ann", "level=5")
                            .call(REQ_BATTLE_PASS, passRequestFields({.action = PassAction::State, .token = "t"}))
                            .getJson(FEATURE_DATA);
    EXPECT_EQ(state[PASS_EARNING_RULES], pass[PASS_EARNING_RULES]);
}

}  // namespace
}  // namespace brannoc::localserver
