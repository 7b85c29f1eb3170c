#pragma once
// The claim for having visited the game's social page. It is sent when the player comes back, outlasts a restart, and
// is repeated until the server settles it.

#include "client/server/hub/Traffic.h"

namespace brannoc {

class SocialFollowClaim final : public Traffic {
public:
    SocialFollowClaim();

    /// Just before the page is opened. The claim is ready once the game has gone to the background.
    void beginVisit();
    void claimNow();
    void clear();

private:
    void remember(bool ready);
    void save();
    void flush();

    int _userId = -1;
    std::string _serverTarget;
    bool _ready = false;
    bool _inBackground = false;
    Timer _retry;
};

}  // namespace brannoc
