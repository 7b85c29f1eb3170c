#pragma once

// What happens to a clan, which the register tells and the chat's system messages show.

#include "protocol/WireNames.h"

namespace brannoc {

/// What a system message of the chat tells. Its body is the name, and for a member's event a colon and the member's
/// name.
enum class ClanEvent {
    Created,
    Renamed,
    DescriptionChanged,
    MemberJoined,
    MemberLeft,
    MemberKicked,
    MemberPromoted,
    MemberDemoted
};
template <>
struct WireNames<ClanEvent> {
    static constexpr auto NAMES =
        wireTable<ClanEvent::MemberDemoted>("clan_created", "clan_renamed", "clan_description_changed", "member_joined",
                                            "member_left", "member_kicked", "member_promoted", "member_demoted");
};
/// Every event of a member starts so, those of other servers too.
inline constexpr char CLAN_MEMBER_EVENT_PREFIX[] = "member_";
inline constexpr char CLAN_EVENT_SEPARATOR[] = ":";
// Older names of two events, which other servers still send
inline constexpr char CLAN_EVENT_NAME_CHANGED[] = "clan_name_changed";
inline constexpr char CLAN_EVENT_DESCRIPTION_CHANGED[] = "description_changed";

}  // namespace brannoc
