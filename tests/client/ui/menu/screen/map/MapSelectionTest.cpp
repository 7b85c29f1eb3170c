#include "client/server/model/KeshMapData.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/ui/menu/LobbyFixture.h"

namespace brannoc {
namespace {

using MapSelectionTest = LobbyFixture;

std::string selected() {
    const MapSector* sector = KeshMapData::instance().selectedSector();
    return sector ? sector->code : "";
}

// The map chooses again, with the answers that it asks for, the sector that the player had chosen, also on coming back
// to it; an answer that another part of the lobby asked for kept nothing, and clears the choice.
TEST_F(MapSelectionTest, OnlyTheMapsOwnAnswersKeepTheChosenSector) {
    enterLobby("level=5");
    play("server clan $me Pioneers\nscreen dmap\nwait keshMapGrid\ntap keshMapSector_S084\nwait KeshMapSectorPanel");
    ASSERT_EQ(selected(), "S084");
    play("screen dgarage\nwait 1s\nscreen dmap\nwait keshMapGrid\nwait KeshMapSectorPanel\nwait 1s");
    EXPECT_EQ(selected(), "S084");

    KeshMapTraffic::instance().requestKeshMapState();
    play("wait 1s\nwait no KeshMapSectorPanel");
    EXPECT_EQ(selected(), "");
}

}  // namespace
}  // namespace brannoc
