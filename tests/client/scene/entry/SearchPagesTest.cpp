// What the search for a 3v3 and its versus screen leave loaded. The renderer lets go of the pages that a scene's first
// frame does not read, so a picture that is drawn no more is let go of only where it has pages of its own and a scene
// begins once it is gone.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "client/stage/Assets.h"
#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TexturePage.h"
#include "platform/display/render/Renderer.h"

namespace brannoc {
namespace {

using Pages = std::set<const TexturePage*>;

/// The pages that a list reads, through the layers that it draws.
void addPagesRead(const DrawList& list, Pages& pages) {
    for (const DrawCall& call : list.calls) {
        const TexturePage* page = call.state.page.get();
        if (!page || !pages.insert(page).second)
            continue;
        if (const auto* layer = std::get_if<Layer>(&page->source()))
            addPagesRead(layer->content, pages);
    }
}

Pages pagesOf(std::string_view prefix) {
    Pages pages;
    for (const Texture& texture : assetsKesh().textures(prefix))
        pages.insert(texture.region().page.get());
    return pages;
}

bool readsAny(const Pages& read, const Pages& of) {
    for (const TexturePage* page : of) {
        if (read.contains(page))
            return true;
    }
    return false;
}

TEST(SearchPagesTest, TheRadarAndTheLightningAreLetGoOfOnceTheyAreDrawnNoMore) {
    drive::Journey journey;
    journey.run(R"(player tutorial=done level=10
                   wait scene SCENE_MENU
                   search 3v3)");
    const Pages radar = pagesOf("radar_");
    const Pages lightning = pagesOf("electric_lightning");
    ASSERT_FALSE(radar.empty());
    ASSERT_FALSE(lightning.empty());

    // What the frames of each scene read, from the search to the battle.
    std::map<std::uint32_t, Pages> readInScene;
    std::uint32_t lastScene = 0;
    const std::vector<std::string> inBattle{"scene", "SCENE_BATTLE"};
    const std::vector<std::string> versusStruck{"versus_mark"};
    Frame frame;
    for (int tick = 0; !journey.holds(inBattle); ++tick) {
        ASSERT_LT(tick, 120 * 60) << "the 3v3 never began";
        journey.game().tick();
        frame.content.clear();
        stage().record(frame);
        addPagesRead(frame.content, readInScene[frame.scene]);
        if (journey.holds(versusStruck))
            lastScene = frame.scene;
    }
    ASSERT_NE(lastScene, 0U) << "the versus screen never struck";

    const auto scenesReading = [&](const Pages& pages) {
        std::set<std::uint32_t> scenes;
        for (const auto& [scene, read] : readInScene) {
            if (readsAny(read, pages))
                scenes.insert(scene);
        }
        return scenes;
    };
    // Each is let go of as a scene begins that does not read it: the radar's before the lightning's are loaded, and the
    // lightning's before the teams are held still.
    for (const std::uint32_t scene : scenesReading(lightning))
        EXPECT_FALSE(scenesReading(radar).contains(scene)) << "scene " << scene;
    EXPECT_FALSE(readsAny(readInScene[lastScene], radar));
    EXPECT_FALSE(readsAny(readInScene[lastScene], lightning));
}

}  // namespace
}  // namespace brannoc
