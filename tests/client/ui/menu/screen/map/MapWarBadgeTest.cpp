#include "client/ui/menu/screen/map/MapWarBadge.h"

#include "client/server/HubFixture.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "protocol/Ladder.h"

namespace brannoc {
namespace {

struct MapWarBadgeTest : HubFixture {};

// Without a snapshot that can tell, a dock asks once a minute; a new dock, as each new lobby brings, asks at once.
TEST_F(MapWarBadgeTest, EachDockWaitsItsOwnMinuteBetweenItsQuestions) {
    UserData::instance().applyBalances({.xp = 1'000'000});
    std::array<MapWarBadge, 2> docks;
    struct Step {
        int afterMs;
        std::size_t dock;
        std::size_t questions;
    };
    for (const Step& step : {Step{0, 0, 1}, Step{15'000, 0, 0}, Step{0, 1, 1}, Step{45'000, 0, 1}}) {
        advance(step.afterMs);
        EXPECT_EQ(docks.at(step.dock)(), "");
        EXPECT_EQ(takeRequests(REQ_KESH_MAP_STATE).size(), step.questions) << step.afterMs << " " << step.dock;
    }
}

}  // namespace
}  // namespace brannoc
