#include "client/ui/general/Emote.h"

#include "client/main/Assets.h"

namespace brannoc {

Emote::Emote(std::string id)
    : ImageButton(keshTexture(assetsKesh().hasTexture(id) ? id : "emote_unknown")), _id(std::move(id)) {
    setName(_id);
}

}  // namespace brannoc
