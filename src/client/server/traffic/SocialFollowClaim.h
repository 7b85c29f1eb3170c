#pragma once
// The claim for having visited the game's social page. It is sent when the player comes back, outlasts a restart, and
// is repeated until the server settles it.

#include "client/server/hub/Traffic.h"

namespace brannoc {

class SocialFollowClaim final : public Traffic {
public:
    /// The claim as the account's store keeps it.
    struct Stored {
        /// Of the player who visited; none is kept below 1.
        int userId = -1;
        /// The server that the player was signed in to.
        std::string serverTarget;
        /// Once the game has gone to the background.
        bool ready = false;
    };

    SocialFollowClaim();

    /// Just before the page is opened. The claim is ready once the game has gone to the background.
    void beginVisit();
    void claimNow();
    void clear();

private:
    void remember(bool ready);
    void save();
    void flush();

    Stored _claim;
    bool _inBackground = false;
    Timer _retry;
};

}  // namespace brannoc
