#pragma once

// Battles among friends, for nothing but the fun of it. One starts as soon as every guest has accepted.

#include "localserver/Feature.h"

namespace brannoc::localserver {

struct Gathering;

class FriendlyBattles final : public Feature {
public:
    explicit FriendlyBattles(Server& server);

private:
    TypedObject invite(const Request& request);
    void start(const Gathering& gathering);
    void callOff(UserId user, std::string_view reason);
};

}  // namespace brannoc::localserver
