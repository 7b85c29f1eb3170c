#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Common.h"
#include "protocol/DailyLogin.h"
#include "protocol/GameModes.h"
#include "protocol/Matchmaking.h"

#include <gtest/gtest.h>

namespace brannoc {

// A request names its purpose; one outside the set asks for the status, as a claim that is not due is answered.
TEST(DailyLoginTest, ARequestNamesItsPurposeAndAnUnknownOneAsksForTheStatus) {
    EXPECT_EQ(retentionRequest(RetentionPurpose::Claim), (TypedObject{{KEY_PURPOSE, "claim"}}));
    EXPECT_EQ(retentionRequest(RetentionPurpose::Status), (TypedObject{{KEY_PURPOSE, "status"}}));
    EXPECT_EQ(readRetentionRequest(retentionRequest(RetentionPurpose::Claim)), RetentionPurpose::Claim);
    EXPECT_EQ(readRetentionRequest({{KEY_PURPOSE, "Claim"}}), RetentionPurpose::Status);
    EXPECT_EQ(readRetentionRequest({}), RetentionPurpose::Status);
}

// The prizes granted go as objects with whatever the server added, the calendar as a JSON text, and the standing
// between them; the reader reads both back into prizes.
TEST(DailyLoginTest, TheAnswerCarriesThePrizesAndTheCalendarAsTheServerKeepsThem) {
    const Value granted = parseJson(R"({"type":"skin","cartridge":"shell","skin":"gold","cartridgeId":"shell"})");
    const Value calendar = parseJson(R"([[{"type":"coin","amount":300}],[{"type":"chest","id":7}]])");
    const TypedObject answer =
        retentionRewardsDocument({granted}, {.claimCount = 2, .canClaim = true, .isFinished = false}, calendar);
    EXPECT_EQ(answer.keys(), (StringArray{KEY_PRIZE_ARRAY, KEY_RETENTION_CLAIMS_COUNT, KEY_RETENTION_CAN_CLAIM,
                                          KEY_IS_FINISHED, KEY_RETENTION_REWARDS}));
    EXPECT_EQ(answer[KEY_RETENTION_REWARDS].type(), WireType::Text);
    EXPECT_EQ(answer.getArray(KEY_PRIZE_ARRAY).at(0).asObject(), TypedObject::fromValue(granted));

    const RetentionRewards read = readRetentionRewards(answer);
    EXPECT_EQ(static_cast<const RetentionStanding&>(read), (RetentionStanding{2, true, false}));
    EXPECT_EQ(read.prizeArray, std::vector{readDailyPrize(granted)});
    ASSERT_TRUE(read.rewards);
    EXPECT_EQ(read.rewards->size(), 2u);
    EXPECT_EQ(read.rewards->at(1).at(0).chestId, 7);
}

TEST(DailyLoginTest, TheModesOnOfferAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    const GameModeRotation rotation{.modes = {"1v1", "2v2"}, .upcomingModes = {"br3"}, .remainingTime = 600};
    const TypedObject answer = gameModeRotationFields(rotation);
    EXPECT_EQ(answer, (TypedObject{{KEY_BATTLE_GAME_MODE, StringArray{"1v1", "2v2"}},
                                   {KEY_UPCOMING_BATTLE_GAME_MODE, StringArray{"br3"}},
                                   {KEY_REM_TIME, 600}}));
    EXPECT_EQ(readGameModeRotation(answer), rotation);
}

}  // namespace brannoc
