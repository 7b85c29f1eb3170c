#include "client/server/model/ClanRecords.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/ClanChat.h"

#include <algorithm>

namespace brannoc {

std::string normalizeTag(std::string_view tag) {
    return tag.empty() || tag.starts_with('#') ? std::string(tag) : concat("#", tag);
}

std::string nameOrTag(std::string_view typed) {
    std::string ascii = toAsciiDigits(typed);
    const bool isTag = ascii.starts_with('#') || std::ranges::all_of(ascii, [](char letter) {
                           return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
                       });
    return isTag ? ascii : std::string(typed);
}

ClanState ClanState::read(const TypedObject& params) {
    ClanState state{Outcome::read(params), readClanStanding(params)};
    state.benefitsReceivedAtMs = uptimeMs();
    const ClanChatStatus chat = readClanChatStatus(params);
    state.chatEnabled = chat.enabled;
    state.chatRestricted = chat.restricted;
    state.chatUnreadCount = chat.unreadCount.value_or(0);
    return state;
}

}  // namespace brannoc
