#include "protocol/ActionKeys.h"
#include "protocol/PlayerTarget.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// An id goes alone, so that a tag beside it is never read; a tag goes only without one.
TEST(PlayerTargetTest, AnIdGoesAloneAndATagOnlyWithoutOne) {
    const struct {
        PlayerTarget target;
        const char* layout;
        PlayerTarget readBack;
    } cases[] = {
        {{7, "#A1"}, "key_target_user_id:4", {7, ""}},
        {{0, "#A1"}, "key_target_player_tag:8", {0, "#A1"}},
        {{-3, "#A1"}, "key_target_player_tag:8", {0, "#A1"}},
    };
    for (const auto& [target, layout, readBack] : cases) {
        EXPECT_EQ(layoutOf(playerTargetFields(target)), layout) << layout;
        EXPECT_EQ(readPlayerTarget(playerTargetFields(target)), readBack) << layout;
    }
    EXPECT_TRUE(playerTargetFields({}).empty());
}

// A request that names nobody is about its sender; one that names a key of another type still names somebody.
TEST(PlayerTargetTest, OnlyFieldsWithNeitherKeyNameNobody) {
    EXPECT_EQ(readPlayerTarget({}), std::nullopt);
    EXPECT_EQ(readPlayerTarget({{KEY_TARGET_USER_ID, "7"}}), (PlayerTarget{}));
    EXPECT_EQ(readPlayerTarget({{KEY_TARGET_PLAYER_TAG, ""}}), (PlayerTarget{}));
}

}  // namespace
}  // namespace brannoc
