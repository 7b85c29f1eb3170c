/*
 * Shows and sounds an emote by its id, checking first that the texture exists.
 */
#include "client/ui/general/Emote.h"

#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "platform/core/Text.h"

namespace brannoc {

Emote::Emote(std::string id)
    : ImageButton(keshTexture(assetsKesh().hasTexture(id) ? id : "emote_unknown")), _id(std::move(id)) {
    setName(_id);
}

void Emote::playSound(const std::string& id, int sound) {
    // The number goes straight after the id, unchecked: "wave" and 2 give "sfx_wave2".
    if (assetsKesh().hasTexture(id))
        brannoc::playSound(concat("sfx_", id, sound));
}

}  // namespace brannoc
