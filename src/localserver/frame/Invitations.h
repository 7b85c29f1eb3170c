#pragma once

// Invitations from one user to another, with their time-outs.

#include <functional>
#include <map>

#include "localserver/frame/Types.h"
#include "platform/net/TypedObject.h"

namespace brannoc::localserver {

class Server;

struct InvitationReply {
    enum class Answer { Accepted, Refused, Expired };

    UserId invitee;
    Answer answer;
    TypedObject params;
};

class Invitations {
public:
    using Handler = std::function<void(const InvitationReply&)>;

    explicit Invitations(Server& server) : _server(server) {}

    /// Gives the invitation's id. The handler hears one refusal or expiry, or every acceptance: a client repeats its
    /// acceptance until it is confirmed. The inviter's client hears the first answer.
    int send(UserId inviter, std::string inviterName, UserId invitee, int seconds, const TypedObject& params,
             Handler handler);
    /// Answers in the name of the invitee: a client, or a resident.
    void answer(int id, UserId invitee, bool accepted, const TypedObject& params = {});
    /// Later answers are ignored, and the handler hears nothing more.
    void cancel(int id) { _open.erase(id); }

private:
    struct Invitation {
        UserId inviter;
        UserId invitee;
        Handler handler;
        bool accepted = false;
    };

    void expire(int id);
    TypedObject describe(UserId user, std::string name);

    Server& _server;
    std::map<int, Invitation> _open;
    int _lastId = 0;
};

}  // namespace brannoc::localserver
