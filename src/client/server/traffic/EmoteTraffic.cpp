/*
 * Requests the player's emotes and handles the answer. A failed answer leaves UserData as it was,
 * yet its event is still published, so a listener must check success before it trusts the list.
 */
#include "client/server/traffic/EmoteTraffic.h"

#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "protocol/Player.h"
#include "protocol/PlayerRequests.h"

namespace brannoc {

EmoteTraffic& EmoteTraffic::instance() {
    return service<EmoteTraffic>();
}

EmoteTraffic::EmoteTraffic() {
    route(CMD_UPDATE_USER_EMOTES, [this](const TypedObject& params) {
        const EmotesUpdate update{Outcome::read(params), readOwnedEmotes(params).emotes};
        if (update.success)
            UserData::instance().applyEmotes(update.ownedEmotes);
        publish(UPDATE_USER_EMOTES, update);
    });
}

void EmoteTraffic::requestUserEmotes() {
    sendRequest(REQ_GET_USER_EMOTES);
}

}  // namespace brannoc
