#pragma once

// Finding, joining and running a clan. No request carries an id: a listener knows its answer by what it says.

#include "client/server/hub/Traffic.h"
#include "client/server/model/ClanRecords.h"
#include "protocol/ClanAnswers.h"
#include "protocol/ClanRequests.h"

namespace brannoc {

inline constexpr EventType<ClanState> CLAN_STATE{"CLAN_STATE"};

/// Its count is always there: those listed, where the server does not count them apart.
inline constexpr EventType<ClanPresence> CLAN_PRESENCE{"CLAN_PRESENCE"};

struct ClanList : Outcome {
    std::string query;
    std::vector<Clan> clans;
};
inline constexpr EventType<ClanList> CLAN_RECOMMENDED{"CLAN_RECOMMENDED"};
inline constexpr EventType<ClanList> CLAN_SEARCH{"CLAN_SEARCH"};

struct ClanProfile : Outcome {
    std::optional<Clan> clan;
};
inline constexpr EventType<ClanProfile> CLAN_PROFILE{"CLAN_PROFILE"};

struct ClanAction : Outcome {
    static ClanAction read(const TypedObject& params, std::string_view command);

    /// The response's name.
    std::string command;
    std::optional<Clan> clan;
    std::optional<ClanJoinRequest> joinRequest;
    std::vector<ClanJoinRequest> joinRequests;
    /// Of a join or a decision on a request to join.
    std::optional<ClanJoinVerdict> verdict;
    /// The balance after it.
    std::optional<int> gem;
    int cooldownRemaining = 0;
    int createCost = 0;
    int renameCost = 0;
};
inline constexpr EventType<ClanAction> CLAN_CREATE{"CLAN_CREATE"};
inline constexpr EventType<ClanAction> CLAN_JOIN{"CLAN_JOIN"};
inline constexpr EventType<ClanAction> CLAN_LEAVE{"CLAN_LEAVE"};
inline constexpr EventType<ClanAction> CLAN_MANAGEMENT{"CLAN_MANAGEMENT"};

using BlacklistEntry = ClanBlacklistPage::Entry;

struct ClanBlacklist : Outcome {
    /// Absent where the server names none that is known.
    std::optional<BlacklistAction> action;
    std::int64_t clanId = 0;
    std::vector<BlacklistEntry> entries;
    /// Whom a look-up found.
    std::optional<ClanMember> target;
};
inline constexpr EventType<ClanBlacklist> CLAN_BLACKLIST{"CLAN_BLACKLIST"};

struct ClanInviteAction : ClanAction {
    static ClanInviteAction read(const TypedObject& params, std::string_view command);

    /// Of an answered one: the player's.
    std::optional<ClanInviteReply> reply;
    std::int64_t inviteId = 0;
    std::int64_t campaignId = 0;
    int targetUserId = 0;
    /// As it now is.
    std::optional<ClanInvite> invite;
};
inline constexpr EventType<ClanInviteAction> CLAN_INVITE_RESOLVE{"CLAN_INVITE_RESOLVE"};

/// Of an invitation sent.
struct ClanInviteResult : ClanInviteAction {};
inline constexpr EventType<ClanInviteResult> CLAN_INVITE_SEND{"CLAN_INVITE_SEND"};

/// Where a sender takes an id and a tag, an id above 0 wins.
class ClanTraffic final : public Traffic {
public:
    static ClanTraffic& instance();
    ClanTraffic();

    void requestClanState();
    void requestClanRecommended();
    void requestClanSearch(std::string_view query);
    void requestClanProfile(std::int64_t clanId, std::string_view clanTag = {});
    void requestClanCreate(std::string_view name, const ClanSettings& settings);
    void requestClanJoin(std::int64_t clanId, std::string_view clanTag = {});
    void requestClanJoinRequestResolve(std::int64_t requestId, ClanJoinDecision decision);
    void requestClanJoinRequestCancel(std::int64_t requestId = 0);
    /// Into the player's own clan.
    void requestClanInviteSend(int targetUserId, std::string_view targetPlayerTag = {});
    void requestClanInviteResolve(std::int64_t inviteId, ClanInviteReply reply);
    void requestClanLeave();
    void requestClanUpdateSettings(const ClanSettings& settings);
    void requestClanRename(std::string_view name);
    void requestClanPromote(int targetUserId);
    void requestClanDemote(int targetUserId);
    void requestClanKick(int targetUserId);
    void requestClanTransferAdmin(int targetUserId);
    /// A look-up with a tag, an addition or a removal with an id.
    void requestClanBlacklist(BlacklistAction action = BlacklistAction::List, int targetUserId = 0,
                              std::string_view tag = {});
    void requestClanDisband();

private:
    void onState(const TypedObject& params);
    void onPresence(const TypedObject& params);
    void routeAction(std::string_view response, const EventType<ClanAction>& event);
};

}  // namespace brannoc
