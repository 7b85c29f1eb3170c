#pragma once

// The ways into a clan: founding one, joining, asking to join, and being invited.

#include "localserver/clans/Clans.h"

namespace brannoc {
struct ClanInvite;
struct ClanJoinRequest;
}  // namespace brannoc

namespace brannoc::localserver {

class ClanAdmissions final : public Feature {
public:
    explicit ClanAdmissions(Server& server);

    /// For a profile's `canInviteToClan`.
    bool canInvite(UserId inviter, UserId target);
    /// Joins an open clan, or files a request with one that admits by invitation. False for the latter.
    bool join(UserId user, const Clan& clan);
    /// Those whose requests wait for the clan's decision.
    std::vector<UserId> applicants(ClanId clan);
    void admitApplicant(ClanId clan, UserId user);

private:
    /// A player has at most one.
    struct JoinRequest {
        std::int64_t id = 0;
        ClanId clan = 0;
        Millis expiresAt = 0;
        STORED_FIELDS(id, clan, expiresAt)
    };

    struct Invite {
        ClanId clan = 0;
        std::string inviter;
        /// The name of its `ClanInviteStatus`.
        std::string status{wireName(ClanInviteStatus::Pending)};
        Millis createdAt = 0;
        Millis expiresAt = 0;
        STORED_FIELDS(clan, inviter, status, createdAt, expiresAt)
    };

    TypedObject create(const Request& request);
    TypedObject resolveRequest(const Request& request);
    TypedObject cancelRequest(const Request& request);
    TypedObject invite(const Request& request);
    TypedObject resolveInvite(const Request& request);

    bool hasRequest(UserId user);
    ClanJoinRequest describeRequest(UserId user);
    std::vector<ClanJoinRequest> describeRequests(ClanId clan);
    void addRequests(UserId user, ClanStanding& standing);
    void pushRequests(ClanId clan, UserId resolver = 0);
    bool isPending(const Invite& invite);
    ClanInvite describeInvite(std::int64_t id, const Invite& invite);

    Accounts& _accounts = feature<Accounts>();
    Clans& _clans = feature<Clans>();
    Documents<JoinRequest> _requests{db(), "clan_join_request"};
    /// By the player who is invited, and then by id.
    Documents<std::map<std::int64_t, Invite>> _invites{db(), "clan_invites"};
};

}  // namespace brannoc::localserver
