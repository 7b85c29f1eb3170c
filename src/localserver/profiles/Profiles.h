#pragma once

// What players see of each other: the card that lists show, the whole profile, and the ranking of everybody.

#include "localserver/Feature.h"
#include "protocol/Profiles.h"

namespace brannoc::localserver {

class Profiles final : public Feature {
public:
    explicit Profiles(Server& server);

    /// The id, the name and the tag, with what `describing` adds.
    PlayerCard card(UserId user);
    /// Everybody who is not banned, from the most medals down.
    std::vector<UserId> ranking();

    // Each listener sets what its feature adds.
    Hook<UserId, PlayerCard&> describing;
    Hook<UserId /*viewer*/, UserId, ProfileRecord&> filling;
    Hook<UserId, ProfileAchievements&> honouring;

private:
    TypedObject answerProfile(const Request& request);
    void showcase(UserId user, ProfileRecord& profile);
};

}  // namespace brannoc::localserver
