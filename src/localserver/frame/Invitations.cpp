/*
 * Keeps open invitations by id and brings each to an answer or an expiry. Sending stores the
 * invitation and starts its timer; answer() and expire() then look up the id and ignore one that
 * is no longer open. Both call the handler from their own copy, so it may change the open
 * invitations itself.
 */
#include "localserver/frame/Invitations.h"

#include "localserver/Server.h"

namespace brannoc::localserver {
namespace {

// How long a client goes on repeating an acceptance.
constexpr Millis REPEAT_WINDOW = 15 * SECOND_MS;

}  // namespace

int Invitations::send(UserId inviter, std::string inviterName, UserId invitee, int seconds, const TypedObject& params,
                      Handler handler) {
    const int id = ++_lastId;
    _open.emplace(id, Invitation{inviter, invitee, std::move(handler)});
    _server.scheduler().after(seconds * SECOND_MS, [this, id] { expire(id); });
    // An invitee without a session gets no message, yet the invitation stays open, so answer() can
    // still be called for them.
    if (Session* session = _server.sessions().of(invitee)) {
        _server.sessions().notify(*session, wire::Kind::Invitation,
                                  {{wire::ID, id},
                                   {wire::USER, describe(inviter, std::move(inviterName))},
                                   {wire::SECONDS, seconds},
                                   {wire::PARAMS, params}});
    }
    return id;
}

void Invitations::answer(int id, UserId invitee, bool accepted, const TypedObject& params) {
    const auto found = _open.find(id);
    if (found == _open.end() || found->second.invitee != invitee)
        return;
    // The copy shows the state before this answer, and keeps the handler alive when the entry is
    // erased, here or by the handler.
    const Invitation invitation = found->second;
    // A late refusal does not undo an acceptance.
    if (invitation.accepted && !accepted)
        return;

    if (accepted) {
        found->second.accepted = true;
    } else {
        _open.erase(found);
    }
    if (Session* inviter = _server.sessions().of(invitation.inviter); inviter && !invitation.accepted) {
        const int code = accepted ? wire::INVITATION_ACCEPTED : wire::INVITATION_REFUSED;
        _server.sessions().notify(*inviter, wire::Kind::InvitationReply,
                                  {{wire::USER, describe(invitee, {})}, {wire::CODE, code}, {wire::PARAMS, params}});
    }
    invitation.handler(
        {invitee, accepted ? InvitationReply::Answer::Accepted : InvitationReply::Answer::Refused, params});
}

void Invitations::expire(int id) {
    const auto found = _open.find(id);
    if (found == _open.end())
        return;
    if (found->second.accepted) {
        // An accepted invitation stays to hear repeats: with 30 seconds to answer and an
        // acceptance after 5, it goes at about 45.
        _server.scheduler().after(REPEAT_WINDOW, [this, id] { cancel(id); });
        return;
    }
    const Invitation invitation = std::move(_open.extract(found).mapped());
    invitation.handler({invitation.invitee, InvitationReply::Answer::Expired, {}});
}

TypedObject Invitations::describe(UserId user, std::string name) {
    const Session* session = _server.sessions().of(user);
    // A user without a session has the id 0 and just the name given. A given name wins over the
    // session's.
    return {{wire::ID, session ? session->id : 0}, {wire::NAME, session && name.empty() ? session->name : name}};
}

}  // namespace brannoc::localserver
