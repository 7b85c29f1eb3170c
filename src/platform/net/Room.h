#pragma once

// The client's mirror of the server's rooms and users.

#include <string>
#include <vector>

#include "platform/net/TypedObject.h"

namespace brannoc {

struct ZoneUser {
    int id = 0;  // of the session, not of the account
    std::string name;
    TypedObject variables;  // only known of the own user
};

struct Room {
    bool contains(const ZoneUser& user) const;

    int id = 0;
    std::string name;
    std::string group;
    // Only known while joined:
    TypedObject variables;
    std::vector<ZoneUser> users;
};

}  // namespace brannoc
