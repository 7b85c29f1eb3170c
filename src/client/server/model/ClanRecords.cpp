/*
 * Reads outcome, standing and chat status from one and the same answer into a single state.
 */
#include "client/server/model/ClanRecords.h"

#include "platform/core/Runtime.h"
#include "platform/net/TypedObject.h"
#include "protocol/ClanChat.h"

namespace brannoc {

ClanState ClanState::read(const TypedObject& params) {
    ClanState state{Outcome::read(params), readClanStanding(params)};
    // `benefitsRemainingSeconds` counts down from this moment, so the stamp has to be taken when
    // the answer is read.
    state.benefitsReceivedAtMs = uptimeMs();
    const ClanChatStatus chat = readClanChatStatus(params);
    state.chatEnabled = chat.enabled;
    state.chatRestricted = chat.restricted;
    state.chatUnreadCount = chat.unreadCount.value_or(0);
    return state;
}

}  // namespace brannoc
