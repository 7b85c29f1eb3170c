/*
 * Walks one player through the refusals of the ladder map: first without a clan, then as a member
 * who asks for too much, and last after the season's end.
 */
#include "localserver/ladder/Ladder.h"

#include "localserver/ServerFixture.h"
#include "protocol/Ladder.h"

namespace brannoc::localserver {

using LadderTest = ServerFixture;

TEST_F(LadderTest, RefusesWhatThePlayerHasNoRightTo) {
    join("Ann", "level=5");
    ScriptedClient& bob = join("Bob", "level=5");
    const auto ask = [&](const char* request, Value members) {
        return refusalOf(bob.call(request, ladderPayloadFields(std::move(members))));
    };
    const Value nearby = Value::object({{"sectorCode", "S084"}});
    EXPECT_EQ(ask(REQ_KESH_MAP_SET_MANUAL_TARGET, nearby), "kesh_map_no_battalion");

    command("clan Ann Pioneers");
    // Ann is put in the clan first and Bob second. As a member he may set his own target but not
    // the clan's priority target.
    command("clan Bob Pioneers");
    EXPECT_EQ(ask(REQ_KESH_MAP_SET_MANUAL_TARGET, nearby), "");
    EXPECT_EQ(ask(REQ_KESH_MAP_SET_PRIORITY_TARGET, nearby), "kesh_map_admin_required");
    EXPECT_EQ(ask(REQ_KESH_MAP_SET_MANUAL_TARGET, Value::object({{"sectorCode", "S170"}})), "kesh_map_target_invalid");
    // A deck slot that names a card he does not own makes the whole save fail.
    EXPECT_EQ(ask(REQ_KESH_MAP_SAVE_DECK, Value::object({{"deckIndex", 1}, {"slots", Value::array({"unowned"})}})),
              "kesh_map_save_deck_failed");

    // Even with a season over, an id that matches none of his rewards is refused.
    command("end-season");
    EXPECT_EQ(ask(REQ_KESH_MAP_CLAIM_REWARD, Value::object({{"rewardId", "1"}})), "kesh_map_reward_not_found");
}

}  // namespace brannoc::localserver
