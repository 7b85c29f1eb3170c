#include "client/ui/menu/screen/shop/PurchasePendingOverlay.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class PurchasePendingOverlayTest : public testing::Test, public ThemedStage {};

// A blocking overlay takes every touch; one that does not block takes only those on its panel, near the bottom.
TEST_F(PurchasePendingOverlayTest, OnlyABlockingOverlayHoldsTheWholeScreen) {
    for (const bool blocking : {true, false}) {
        SCOPED_TRACE(blocking);
        const Ref<PurchasePendingOverlay> overlay =
            stage().addChild(make<PurchasePendingOverlay>("purchase_pending_message", blocking));
        tick();
        EXPECT_EQ(overlay->blocking(), blocking);
        EXPECT_EQ(overlay->messageKey(), "purchase_pending_message");
        const auto takes = [&](Point point) { return overlay->contains(stage().hitTest(point)); };
        EXPECT_EQ(takes({60, 60}), blocking);
        EXPECT_EQ(takes({800, 360}), blocking);
        EXPECT_TRUE(takes({800, 720 - 115}));
        overlay->dispose();
    }
}

}  // namespace
}  // namespace brannoc
