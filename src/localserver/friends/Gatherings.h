#pragma once

// A host and the friends whom they have invited to a battle, until all have accepted or one has not. Friendly battles
// and ranked parties both begin this way. Nobody is in two at once, and residents accept after a moment.

#include "localserver/Feature.h"
#include "protocol/Invitations.h"

namespace brannoc {
/// Of FriendlyBattles.h, which the gatherings' code includes.
enum class InviteRefusal;
}  // namespace brannoc

namespace brannoc::localserver {

struct Gathering {
    UserId host() const { return members.front(); }

    std::string token;
    std::string mode;
    /// The host first.
    std::vector<UserId> members;
    /// The host, and those who have accepted.
    std::vector<UserId> present;
};

class Gatherings final : public Feature {
public:
    static constexpr int TIMEOUT_SECONDS = 30;

    /// Reasons are locale keys.
    struct Handlers {
        /// For every acceptance, also a repeated one.
        std::function<void(const Gathering&, const InvitationReply&)> accepted;
        std::function<void(const Gathering&)> complete;
        std::function<void(const Gathering&, std::string_view reason)> failed;
        /// An acceptance came when it was all over.
        std::function<void(const InvitationReply&, std::string_view reason)> tooLate;
    };

    explicit Gatherings(Server& server);

    /// Invites the friends of these names or tags to what the type says, or refuses if any of them cannot be invited.
    const Gathering& open(UserId host, std::string mode, const StringArray& guests, InvitationType type,
                          Handlers handlers);
    /// The one that the user is present in, or null.
    const Gathering* of(UserId user) const;
    /// Calls off the one that the user is present in.
    void leave(UserId user);

private:
    struct Entry {
        Gathering gathering;
        Handlers handlers;
    };

    std::vector<UserId> findGuests(UserId host, const StringArray& names);
    void onReply(const std::string& token, const InvitationReply& reply, const Handlers& handlers);
    void fail(const std::string& token, InviteRefusal reason);

    std::map<std::string, Entry> _open;
};

}  // namespace brannoc::localserver
