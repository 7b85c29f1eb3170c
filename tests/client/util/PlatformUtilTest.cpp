#include "client/util/PlatformUtil.h"

#include "platform/host/extensions/DeviceIdentityStandIn.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc::PlatformUtil {

TEST(PlatformUtil, VersionsCompareByNumericParts) {
    // A missing part counts as 0, and so does one without leading digits, like "x"; "3beta" counts
    // as 3.
    EXPECT_EQ(compareVersions("1.2", "1.2.0"), 0);
    EXPECT_EQ(compareVersions("1.10", "1.9"), 1);
    EXPECT_EQ(compareVersions("1.99", "2"), -1);
    EXPECT_EQ(compareVersions("1.x", "1.0"), 0);
    EXPECT_EQ(compareVersions("1.3beta", "1.2"), 1);
}

TEST(PlatformUtil, TheDeviceIdIsStableAndWellFormedOrEmpty) {
    TestRuntime game;
    const std::string id = getDeviceId();
    EXPECT_EQ(id.size(), 64u);
    game.restart();
    EXPECT_EQ(getDeviceId(), id);

    ExtensionContext& extension = *ExtensionHost::instance().context(DeviceIdentityStandIn::ID);
    extension.forceAnswer("getRecoveryId", " " + std::string(64, 'A') + " ");
    EXPECT_EQ(getDeviceId(), std::string(64, 'a'));
    // One digit short, not hex, a number, null: each gives "" and no exception.
    for (const Value& bad : {Value(std::string(63, 'a')), Value(std::string(64, 'g')), Value(7), Value()}) {
        extension.forceAnswer("getRecoveryId", bad);
        EXPECT_EQ(getDeviceId(), "");
    }
    extension.forceFailure("getRecoveryId");
    EXPECT_EQ(getDeviceId(), "");
    ExtensionHost::instance().install(DeviceIdentityStandIn::ID, nullptr);
    EXPECT_EQ(getDeviceId(), "");
}

}  // namespace brannoc::PlatformUtil
