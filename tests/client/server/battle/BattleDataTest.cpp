#include "client/server/battle/BattleData.h"
#include "platform/core/Json.h"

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

}  // namespace
}  // namespace brannoc
