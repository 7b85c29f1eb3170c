/*
 * Draws the way into the challenge and answers taps on it. `show` stores the entry and derives the
 * icon and visibility from it; `onTap` later reads the same stored entry to choose between a lock
 * notice and a request for the challenge screen.
 */
#include "client/ui/menu/screen/battle/ChallengeButton.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/display/AssetStore.h"
#include "platform/display/FrameClip.h"

namespace brannoc {
namespace {

constexpr double CUP_FPS = 60;
constexpr double FLAME_FPS = 30;

}  // namespace

ChallengeButton::ChallengeButton() : Button(TextManager::getString("challenge_button"), styles::STROKE_BUTTON) {}

void ChallengeButton::initialize() {
    setName("challenge_button");
    _cup = make<FrameClip>(assetsKesh().textures("anim_challenge_icon"), CUP_FPS);
    _cup->setLoop(false);
    // Parks the cup on its last frame, where it rests until a tap plays it through once.
    _cup->setCurrentFrame(_cup->numFrames() - 1);
    _flame = make<FrameClip>(assetsKesh().textures("fire_flame_"), FLAME_FPS);
    listen(*this, TRIGGERED, &ChallengeButton::onTap);
    // Needs both clips in place. The default entry keeps the button hidden until a real one
    // arrives.
    show({});
}

void ChallengeButton::show(const ChallengeEntry& entry) {
    _entry = entry;
    setVisible(entry.accessible);
    if (FrameClip* const shown = entry.hot ? _flame : _cup; shown != icon()) {
        setIcon(Ref<DisplayObject>(shown));
    }
    // The flame runs only while it can be seen, so a hot but inaccessible event still pauses it.
    if (!entry.hot || !entry.accessible) {
        _flame->pause();
    } else if (!_flame->isPlaying()) {
        _flame->play();
    }
}

void ChallengeButton::onTap() {
    if (_entry.missingLevel) {
        playSound("sfx_gui_click");
        showLockNotice(unlocksAtLevelText(*_entry.missingLevel), *this);
        return;
    }
    _cup->stop();
    _cup->play();
    playSound("sfx_gui_select");
    bubble(SCREEN_REQUEST, {SCREEN_ID_CHALLENGE});
}

}  // namespace brannoc
