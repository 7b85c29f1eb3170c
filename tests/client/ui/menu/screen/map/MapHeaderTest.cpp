#include "client/lang/LanguageLoader.h"
#include "client/ui/menu/LobbyFixture.h"
#include "drive/Screen.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

// The map's header reads as the battalion's does: the emblem and the title where the reading starts, the standings at
// the other end, from the right in Persian and Arabic; with a battalion or without one.
class MapHeaderTest : public LobbyFixture, public testing::WithParamInterface<const char*> {
protected:
    /// Whether each of `targets` stands after the one before it, as the reader goes.
    static void expectInReadingOrder(const std::vector<std::string>& targets) {
        for (std::size_t index = 1; index < targets.size(); ++index) {
            SCOPED_TRACE(targets[index]);
            const Rect before = drive::findAll(targets[index - 1]).at(0)->stageBounds();
            const Rect after = drive::findAll(targets[index]).at(0)->stageBounds();
            if (isRightToLeft())
                EXPECT_LE(after.right(), before.x);
            else
                EXPECT_GE(after.x, before.right());
        }
    }
};

TEST_P(MapHeaderTest, ItsPartsFollowTheReadersDirection) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    play("screen dmap\nwait MapHeader/@kesh_map_no_battalion");
    expectInReadingOrder({"MapHeader/@kesh_map_no_battalion", "map_standings_btn"});

    play("server clan $me Pioneers\nscreen dgarage\nwait 1s\nscreen dmap\nwait keshMapGrid");
    expectInReadingOrder({"MapHeader/ClanBadgeView", "MapHeader/\"Pioneers*\"", "map_standings_btn"});
}

INSTANTIATE_TEST_SUITE_P(Languages, MapHeaderTest, testing::Values("en", "fa", "ar"));

}  // namespace
}  // namespace brannoc
