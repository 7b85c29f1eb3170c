#pragma once

// What a player's profile, and their line in any list, says of their clan.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class ClanProfiles final : public Feature {
public:
    explicit ClanProfiles(Server& server);
};

}  // namespace brannoc::localserver
