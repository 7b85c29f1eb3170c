/*
 * Switches the particle setting through its manager, counts the CHANGE events, then restarts the
 * runtime to see that the last choice was kept.
 */
#include "client/manager/ParticleEffectsManager.h"

#include <gtest/gtest.h>

#include "client/util/LocalStore.h"
#include "platform/display/particles/ParticleSystem.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

TEST(ParticleEffectsManagerTest, AnnouncesOnlyChangesAndRemembersTheChoice) {
    TestRuntime game;
    Owner listener;
    int changes = 0;
    listener.listen(ParticleEffectsManager::instance(), CHANGE, [&] { ++changes; });
    // Effects start out on, so only the first false changes anything: three calls, one event.
    for (const bool choice : {true, false, false}) {
        ParticleEffectsManager::instance().setEnabled(choice);
    }
    EXPECT_EQ(changes, 1);

    LocalStore::flushNow();
    game.restart();
    EXPECT_FALSE(ParticleEffectsManager::instance().enabled());
    EXPECT_FALSE(service<ParticlePreference>().enabled);
}

}  // namespace
}  // namespace brannoc
