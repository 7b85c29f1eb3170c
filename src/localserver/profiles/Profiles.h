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

    // Each listener adds its keys.
    Hook<UserId, PlayerCard&> describing;
    Hook<UserId /*viewer*/, UserId, TypedObject& /*profile*/> filling;
    Hook<UserId, TypedObject& /*achievements*/> honouring;

private:
    TypedObject answerProfile(const Request& request);
    TypedObject showcase(UserId user);
};

}  // namespace brannoc::localserver
