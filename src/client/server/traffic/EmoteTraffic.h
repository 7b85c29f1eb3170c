#pragma once

// The emotes that the player owns, which are in `UserData` before their event is raised.

#include "client/server/hub/Traffic.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct EmotesUpdate : Outcome {
    std::vector<std::string> ownedEmotes;
};
inline constexpr EventType<EmotesUpdate> UPDATE_USER_EMOTES{"UPDATE_USER_EMOTES"};

class EmoteTraffic final : public Traffic {
public:
    static EmoteTraffic& instance();
    EmoteTraffic();

    void requestUserEmotes();
};

}  // namespace brannoc
