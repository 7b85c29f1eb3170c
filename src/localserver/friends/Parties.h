#pragma once

// Ranked parties: a leader's search waits for their friends to accept, and then they queue as one team.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Attempts;
struct Gathering;

class Parties final : public Feature {
public:
    explicit Parties(Server& server);

private:
    void invite(UserId leader, const StringArray& guests);
    void admit(const Gathering& party, const InvitationReply& reply);
    void enqueue(const Gathering& party);
    void disband(const Gathering& party, std::string_view reason);
    void turnAway(const InvitationReply& reply, std::string_view reason);

    void tell(UserId user, const Gathering& party, bool queued);
    void tellLeaderOfFailure(UserId leader, std::string_view reason);

    Attempts& _attempts;
};

}  // namespace brannoc::localserver
