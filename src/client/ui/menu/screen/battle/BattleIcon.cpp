/*
 * Holds a clip that starts at rest on its last frame and plays without looping when told to clash.
 */
#include "client/ui/menu/screen/battle/BattleIcon.h"

#include "client/stage/Assets.h"
#include "platform/display/AssetStore.h"

namespace brannoc {

BattleIcon::BattleIcon(double fps) : FrameClip(assetsKesh().textures("anim_battle_icon"), fps) {
    setLoop(false);
    setCurrentFrame(numFrames() - 1);
}

void BattleIcon::clash() {
    stop();
    play();
}

}  // namespace brannoc
