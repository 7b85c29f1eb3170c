#include "client/scene/entry/Radar.h"

#include <gtest/gtest.h>

#include "client/ui/theme/ThemedStage.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

class RadarTest : public testing::Test, public ThemedStage {
protected:
    RadarTest() {
        _radar = stage().addChild(make<Radar>());
        tick();
    }

    DisplayObject& part(std::string_view texture) const {
        DisplayObject* found = _radar->findChildIf([texture](DisplayObject& child) {
            const auto* image = dynamic_cast<const Image*>(&child);
            return image && image->texture().name() == texture;
        });
        EXPECT_NE(found, nullptr) << texture;
        return *found;
    }

    bool sweeps() const {
        return _radar->findChildIf([](DisplayObject& child) { return child.name() == "radar_sweep"; }) != nullptr;
    }

    /// How far the ring turns in two seconds.
    double ringTurn() {
        const double before = part("radar_ring").rotation();
        advance(2000);
        return part("radar_ring").rotation() - before;
    }

    Ref<Radar> _radar;
};

// A radar that moves tells a player that a search runs, so it stands still until the search begins.
TEST_F(RadarTest, TurnsOnlyWhileItSearches) {
    EXPECT_EQ(ringTurn(), 0);
    EXPECT_FALSE(sweeps());

    _radar->startSweep();
    EXPECT_TRUE(sweeps());
    EXPECT_NE(ringTurn(), 0);

    _radar->stopSweep();
    tick();
    EXPECT_FALSE(sweeps());
    EXPECT_EQ(ringTurn(), 0);

    _radar->startSweep();
    EXPECT_NE(ringTurn(), 0);
}

}  // namespace
}  // namespace brannoc
