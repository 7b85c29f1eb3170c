#include "client/ui/menu/screen/map/MapWarBadge.h"

#include "client/manager/UserData.h"
#include "client/server/HubFixture.h"
#include "protocol/Literature.h"

namespace brannoc {
namespace {

struct MapWarBadgeTest : HubFixture {};

// Without a snapshot that can tell, a dock asks once a minute; a new dock, as each new lobby brings, asks at once.
TEST_F(MapWarBadgeTest, EachDockWaitsItsOwnMinuteBetweenItsQuestions) {
    UserData::instance().updateXP(1'000'000);
    MapWarBadge first;
    EXPECT_EQ(first(), "");
    EXPECT_EQ(takeRequests(REQ_KESH_MAP_STATE).size(), 1u);

    advance(15'000);
    EXPECT_EQ(first(), "");
    EXPECT_EQ(takeRequests(REQ_KESH_MAP_STATE).size(), 0u);
    MapWarBadge second;
    EXPECT_EQ(second(), "");
    EXPECT_EQ(takeRequests(REQ_KESH_MAP_STATE).size(), 1u);

    advance(45'000);
    EXPECT_EQ(first(), "");
    EXPECT_EQ(takeRequests(REQ_KESH_MAP_STATE).size(), 1u);
}

}  // namespace
}  // namespace brannoc
