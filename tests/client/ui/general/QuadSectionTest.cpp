/*
 * Checks the triangles, bounds and texture coordinates of a quad that is uncovered clockwise from
 * its top centre.
 */
#include "client/ui/general/QuadSection.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

namespace brannoc {
namespace {

TEST(QuadSectionTest, ShowsTheSliceUpToItsRatio) {
    const TestRuntime runtime;
    const struct {
        double ratio;
        std::size_t triangles;
        Rect covered;
    } cases[] = {
        {0, 0, {}},
        {0.125, 1, {50, 0, 50, 50}},
        {0.3, 2, {50, 0, 50, 66.25}},
        {0.5, 3, {50, 0, 50, 100}},
        {1.5, 5, {0, 0, 100, 100}},
    };
    const Ref<QuadSection> section = make<QuadSection>(100, 100);
    for (const auto& [ratio, triangles, covered] : cases) {
        section->setRatio(ratio);
        EXPECT_EQ(section->indices().size(), triangles * 3) << ratio;
        EXPECT_LT(section->localBounds().topLeft().distanceTo(covered.topLeft()), 0.01) << ratio;
        EXPECT_LT(section->localBounds().center().distanceTo(covered.center()), 0.01) << ratio;
        for (const Vertex& vertex : section->vertices()) {
            EXPECT_NEAR(vertex.u * 100, vertex.x, 0.01);
        }
    }
    EXPECT_TRUE(make<QuadSection>(0, 10)->vertices().empty());
}

}  // namespace
}  // namespace brannoc
