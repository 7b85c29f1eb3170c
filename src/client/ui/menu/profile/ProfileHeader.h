#pragma once

/// The band at the top of a profile: who the player is, whether they are around, and the actions.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

struct PlayerProfile;

/// With the tag of the battalion whose name was tapped.
inline constexpr EventType<std::string> CLAN_TRIGGERED{"clanTriggered"};

class ProfileHeader final : public LayoutGroup {
public:
    ProfileHeader(const PlayerProfile& profile, double width);

private:
    void addClan(const PlayerProfile& profile, double left);
    void addStatus(const PlayerProfile& profile, double right);
};

}  // namespace brannoc
