#include "client/server/battle/BattleData.h"
#include "platform/core/Json.h"
#include "protocol/BattleOpening.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

WireWord<GameMode> modeOf(const char* message) {
    return BattleData::read(parseJson(message)).gameMode;
}

// A battle's mode is read once from its opening: a mode of the set compares as its value, one that this build does not
// know keeps its word for the texts and the reports, and a battle that names none is a duel.
TEST(BattleDataTest, AModeIsReadOnceAndOneThatTheGameDoesNotKnowKeepsItsWord) {
    EXPECT_EQ(modeOf(R"({"key_game_mode":"challenge"})"), GameMode::Challenge);
    EXPECT_EQ(modeOf(R"({"key_game_mode":"kesh_map_clan_war"})"), GameMode::MapWar);
    EXPECT_EQ(modeOf("{}"), GameMode::OneVsOne);

    const WireWord<GameMode> unknown = modeOf(R"({"key_game_mode":"4v4"})");
    EXPECT_EQ(unknown.value(), std::nullopt);
    EXPECT_EQ(unknown.word(), "4v4");
}

// The heroes' effects that a battle opens with: the tanks frozen, and those whose aim is scrambled, by the scrambles'
// targets; data that names none has none, which differs from lists that are empty.
TEST(BattleDataTest, TheHeroesEffectsThatABattleOpensWithAreItsOwn) {
    const BattleData told = BattleData::read(
        heroEffectsDocument({.frozenTankIDs = std::vector{4, 9}, .aimScrambles = std::vector<AimScramble>{{2, 7}}})
            .toValue());
    EXPECT_EQ(told.frozenTankIds, (std::vector{4, 9}));
    EXPECT_EQ(told.aimScrambledTankIds, (std::vector{7}));

    const BattleData none = BattleData::read(parseJson("{}"));
    EXPECT_FALSE(none.frozenTankIds || none.aimScrambledTankIds);
    const BattleData empty =
        BattleData::read(heroEffectsDocument({std::vector<int>{}, std::vector<AimScramble>{}}).toValue());
    EXPECT_EQ(empty.frozenTankIds, std::vector<int>{});
    EXPECT_EQ(empty.aimScrambledTankIds, std::vector<int>{});
}

}  // namespace
}  // namespace brannoc
