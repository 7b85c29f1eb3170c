// Every packaged picture with a hull looks the same drawn as its hull as drawn as its whole rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/stage/Canvas.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"
#include "support/PictureDifference.h"

namespace brannoc {
namespace {

constexpr int NUM_TERRAINS = 12;
constexpr double CELL = 110;

/// Scale across, scale down, turn.
using Way = std::tuple<double, double, double>;

class HullsTest : public testing::Test, public ThemedStage {
protected:
    /// Lays every picture of the store that has a hull out in each of these ways. Gives how many there were.
    int layOut(const AssetStore& store, std::initializer_list<Way> ways) {
        stage().disposeChildren();
        stage().addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, 0x4A6F8C));
        _images.clear();
        const int columns = static_cast<int>(DESIGN_WIDTH / CELL);
        int count = 0;
        for (const Texture& texture : store.textures("")) {
            if (texture.region().hull.empty())
                continue;
            ++count;
            for (const auto& [scaleX, scaleY, turn] : ways) {
                const int cell = static_cast<int>(_images.size());
                const int column = cell % columns;
                const int row = cell / columns;
                const auto image = stage().addChild(make<Image>(texture));
                image->alignPivot();
                image->setScale(scaleX * std::min(1.0, CELL / std::max(texture.width(), texture.height())), scaleY);
                image->setRotation(turn);
                image->setPosition((column + 0.5) * CELL, (row + 0.5) * CELL * 0.7);
                image->setAlpha(0.8);
                _images.push_back(image);
            }
        }
        return count;
    }

    /// The largest difference of any channel, and how many pixels differ, from every picture drawn whole.
    PictureDifference differencesFromWhole() {
        const Bitmap hulls = _camera.capture();
        for (const auto& image : _images) {
            const Texture& texture = image->texture();
            image->setTexture(texture.part({0, 0, texture.width(), texture.height()}));
        }
        return pictureDifference(hulls, _camera.capture());
    }

    StageCamera _camera;
    std::vector<Ref<Image>> _images;
};

TEST_F(HullsTest, LookTheSameAsTheirWholeRectangles) {
    std::vector<std::string> atlases{"asset/core"};
    for (int terrain = 1; terrain <= NUM_TERRAINS; ++terrain)
        atlases.push_back(concat("asset/terrain/terrain_", terrain < 10 ? "0" : "", terrain, ".atlas"));
    int pictures = 0;
    for (const std::string& atlas : atlases) {
        SCOPED_TRACE(atlas);
        AssetStore store;
        EXPECT_TRUE(store.loadNow(atlas).empty());
        // As it is, smaller and turned, larger and mirrored; then so small that it is read from its coarsest mipmaps,
        // whose texels reach further than its hull, and squeezed so along one axis only.
        for (const auto ways : {std::initializer_list<Way>{{1.0, 1.0, 0.0}, {0.6, 0.6, 0.4}, {-1.3, 1.3, -0.2}},
                                std::initializer_list<Way>{{0.2, 0.2, 0.0}, {0.9, 0.2, 0.3}}}) {
            pictures += layOut(store, ways);
            const PictureDifference difference = differencesFromWhole();
            // Each triangle of a hull interpolates across itself, so a pixel here and there comes out a shade apart.
            EXPECT_LE(difference.largest, 1);
            EXPECT_LE(difference.pixels, 3 * std::ssize(_images));
        }
    }
    // Each of them twice.
    EXPECT_GT(pictures, 2 * NUM_TERRAINS * 30);
}

}  // namespace
}  // namespace brannoc
