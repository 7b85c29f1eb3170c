/*
 * Looks a user up in a room by id alone, whatever the name.
 */
#include "platform/net/Room.h"

#include <algorithm>

namespace brannoc {

bool Room::contains(const ZoneUser& user) const {
    return std::ranges::count(users, user.id, &ZoneUser::id) > 0;
}

}  // namespace brannoc
