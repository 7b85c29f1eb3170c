/*
 * Answers what an inbox message still allows, judged by its expiry and its invitation's status.
 */
#include "client/server/model/InboxMessage.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {

bool InboxMessage::isExpired() const {
    // An expiry of 0 means that the message does not expire.
    return expiresAt > 0 && expiresAt <= wallMs();
}

bool InboxMessage::canResolveClanInvite() const {
    return clanInvite && !isExpired() && clanInvite->id > 0 && clanInvite->status == ClanInviteStatus::Pending &&
           (clanInvite->canAccept || clanInvite->canReject);
}

// Needs an invitation, as `value` throws without one.
std::string InboxMessage::clanInviteStatusKey() const {
    const std::optional<ClanInviteStatus> status = clanInvite.value().status;
    using enum ClanInviteStatus;
    // A settled status wins over the expiry; only a pending or missing one turns into expired once
    // the time is past.
    const ClanInviteStatus shown = status && status != Pending ? *status : isExpired() ? Expired : Pending;
    return concat("clan_invite_status_", wireName(shown));
}

}  // namespace brannoc
