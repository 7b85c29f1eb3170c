/*
 * Plays music and effects through the AudioManager on a simulated clock and checks what is
 * playing, loaded or pending at chosen moments. Sounds load with a delay, so a request only takes
 * effect on a later turn of the loop, and most cases here concern what happens between request and
 * start or in the middle of a fade.
 */
#include "client/manager/AudioManager.h"

#include "client/stage/BattleReplayContext.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class Audio : public testing::Test, public TestRuntime {
protected:
    Audio() {
        // The package folder must be moved before packagePath() is asked for, so that the files
        // written below are the ones that the manager finds.
        runtime().device().packageFolder = dataFolder();
        // "../secret" gets a real file too, so that its refusal in the last test comes from the id
        // and not from a missing sound.
        for (const char* id : {"music_a", "music_b", "music_c", "sfx_click", "../secret"}) {
            writeFile(runtime().packagePath(concat("asset/audio/", id, ".mp3")), "");
        }
        // Each test thus begins with music_a loaded, faded in and playing.
        audio.crossFadeMusic("music_a");
        advance(1100);
    }

    // Initialized after the TestRuntime base and before the constructor's body, which already uses
    // it.
    AudioManager& audio = AudioManager::instance();
};

TEST_F(Audio, AnEffectPlaysOnceItHasLoadedAndIsForgottenAtItsEnd) {
    EXPECT_FALSE(audio.playSound("sfx_click"));
    tick();
    EXPECT_TRUE(audio.soundIsPlaying("sfx_click"));
    advance(1100);
    EXPECT_FALSE(audio.soundIsPlaying("sfx_click"));

    // Also when its caller waits for that end.
    int ends = 0;
    EXPECT_TRUE(audio.playSound("sfx_click", 1, 1, 0, 0, [&] { ++ends; }));
    EXPECT_TRUE(audio.soundIsPlaying("sfx_click"));
    advance(1100);
    EXPECT_FALSE(audio.soundIsPlaying("sfx_click"));
    EXPECT_EQ(ends, 1);
}

TEST_F(Audio, AFadeInterruptedByASceneChangeJumpsToItsEnd) {
    audio.crossFadeMusic("music_b", 0.5);
    advance(300);
    // Purging the animations 300 ms into the fade must finish it, not freeze it: the old track
    // stops and the new one gets its full 0.5.
    loop().animations().purge();
    EXPECT_FALSE(audio.soundIsPlaying("music_a"));
    EXPECT_EQ(audio.volumeOf("music_b"), 0.5);
}

TEST_F(Audio, MutingHoldsThroughAFadeAndDoesNotStopTheNewTrack) {
    audio.crossFadeMusic("music_b");
    advance(300);
    audio.setMuteMusic(true);
    advance(300);
    EXPECT_EQ(audio.volumeOf("music_b"), 0);
    // The change of track happens while muted, and the new one must keep running silently to be
    // heard at volume 1 afterwards.
    audio.crossFadeMusic("music_a");
    advance(2000);
    audio.setMuteMusic(false);
    EXPECT_EQ(audio.volumeOf("music_a"), 1);
    EXPECT_FALSE(audio.soundIsPlaying("music_b"));
}

TEST_F(Audio, MusicReplacedWhileItLoadsNeverStarts) {
    audio.crossFadeMusic("music_b");
    // No turn of the loop lies between the two requests, so music_b is still loading when music_c
    // replaces it.
    audio.crossFadeMusic("music_c");
    advance(2000);
    EXPECT_FALSE(audio.soundIsPlaying("music_b"));
    EXPECT_EQ(audio.volumeOf("music_c"), 1);
}

TEST_F(Audio, MusicCalledOffWhileItLoadsLeavesTheCurrentOnePlaying) {
    audio.crossFadeMusic("music_b");
    audio.crossFadeMusic("music_a");
    advance(2000);
    EXPECT_FALSE(audio.soundIsPlaying("music_b"));
    EXPECT_EQ(audio.volumeOf("music_a"), 1);

    // Music that does not arrive at all, while the current one has faded out and stopped.
    audio.crossFadeMusic("music_lost");
    advance(2000);
    EXPECT_FALSE(audio.soundIsPlaying("music_a"));
    // music_a has stopped by now, so this must start it anew and also drop the wait for
    // music_lost.
    audio.crossFadeMusic("music_a");
    advance(1100);
    EXPECT_EQ(audio.volumeOf("music_a"), 1);
    EXPECT_FALSE(audio.soundIsPending("music_lost"));
}

TEST_F(Audio, AStoppedTrackStartsAgainWhenItIsAskedForOnceMore) {
    audio.stopSound("music_a");
    audio.crossFadeMusic("music_a", 0.5);
    advance(1100);
    EXPECT_EQ(audio.volumeOf("music_a"), 0.5);
    // Asking for the track that already plays changes nothing: it stays at 0.5 and does not rise
    // to the default of 1.
    audio.crossFadeMusic("music_a");
    advance(1100);
    EXPECT_EQ(audio.volumeOf("music_a"), 0.5);
}

TEST_F(Audio, MusicThatNothingPlaysIsLetGoOfAndLoadsAgain) {
    audio.playSound("sfx_click");
    audio.crossFadeMusic("music_b");
    advance(1100);
    EXPECT_FALSE(audio.soundIsAdded("music_a"));
    EXPECT_TRUE(audio.soundIsAdded("music_b"));
    // Only music is let go of; the effect stays loaded although it too has ended.
    EXPECT_TRUE(audio.soundIsAdded("sfx_click"));

    audio.crossFadeMusic("music_a");
    advance(1100);
    EXPECT_EQ(audio.volumeOf("music_a"), 1);
    EXPECT_FALSE(audio.soundIsAdded("music_b"));
}

TEST_F(Audio, NothingIsQueuedForAPathOrDuringASeek) {
    audio.playSound("../secret");
    // Holds until the end of the test. It is made after the first call, so that "../secret" is
    // refused for its path and not for the silence.
    const BattleReplayContext::Silence silence;
    audio.playSound("sfx_click");
    EXPECT_FALSE(audio.soundIsPending("../secret"));
    EXPECT_FALSE(audio.soundIsPending("sfx_click"));
}

}  // namespace
}  // namespace brannoc
