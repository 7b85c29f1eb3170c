#pragma once

// Keeps every finished battle but the lessons, lists a player's own, and sends one in chunks to those who fought it
// and to admins.

#include <map>

#include "localserver/Feature.h"
#include "localserver/battle/BattleFrame.h"

namespace brannoc::localserver {

class Replays final : public Feature {
public:
    explicit Replays(Server& server);

    /// Rejects the request unless the battle is stored and the user may see it.
    void requireAccess(UserId user, int battleId);

private:
    struct Download {
        std::string id;
        std::string bytes;
    };

    void record(const BattleReport& report, const std::vector<BattleFrame>& frames);
    TypedObject list(const Request& request);
    TypedObject open(const Request& request);
    TypedObject sendChunk(const Request& request);

    /// One for each user, until its last chunk has left.
    std::map<UserId, Download> _downloads;
};

}  // namespace brannoc::localserver
