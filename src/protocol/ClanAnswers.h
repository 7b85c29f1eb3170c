#pragma once

// What the server answers of clans beside the player's clan state, as records: it writes each answer from one, and the
// client reads it back into the same. The keys are those of Clans.h. What a route repeats of its request is the route's
// to write, as the server echoes it, and the record's to read.

#include "protocol/ClanAdmissions.h"

namespace brannoc {

/// Who of the clan's members are about, pushed whenever one comes or goes.
struct ClanPresence {
    bool operator==(const ClanPresence&) const = default;

    std::int64_t clanId = 0;
    /// Where the server counts them apart; otherwise those listed.
    std::optional<int> onlineCount;
    std::vector<int> onlineUserIds;
};

/// What the commander's blacklist holds, or whom an action concerned.
struct ClanBlacklistPage {
    bool operator==(const ClanBlacklistPage&) const = default;

    struct Entry {
        bool operator==(const Entry&) const = default;

        /// The id, name and tag alone.
        ClanMember player;
        /// A date, as the server words it.
        std::string createdAt;
    };

    std::int64_t clanId = 0;
    /// Of a listing.
    std::optional<std::vector<Entry>> entries;
    /// Of a look-up, an addition and a removal: the id, name and tag alone.
    std::optional<ClanMember> target;
    /// The request's, which the server echoes; nothing for a name outside the set.
    std::optional<BlacklistAction> action;
};

/// How a request to join ended, told as a successful answer's reason: a clan that admits by invitation has it waiting
/// for its leaders, or a leader has admitted or declined it.
enum class ClanJoinVerdict { Pending, Declined, Admitted };
template <>
struct WireNames<ClanJoinVerdict> {
    static constexpr auto NAMES =
        wireTable<ClanJoinVerdict::Admitted>("clan_join_request_pending", "clan_join_request_declined", "ok");
};

/// What a founding, a join, a departure or a leader's action leaves, each part only where the answer has it.
struct ClanOutcome {
    bool operator==(const ClanOutcome&) const = default;

    /// The identity of the clan founded.
    std::optional<Clan> clan;
    /// The request to join that was filed, decided or withdrawn.
    std::optional<ClanJoinRequest> joinRequest;
    /// Those that wait for the clan's decision, as its leaders are told unasked.
    std::optional<std::vector<ClanJoinRequest>> joinRequests;
    /// Of a join and of a decision on a request to join.
    std::optional<ClanJoinVerdict> verdict;
    /// Of a founding and a rename: the gems left, which the server writes with the player's other balances.
    std::optional<int> gems;
    /// Of a join refused so soon after leaving a clan: the seconds until the player may join again.
    std::optional<int> cooldownRemaining;
    /// What founding and renaming a clan cost, from servers that say it beside an action.
    std::optional<int> createCost;
    std::optional<int> renameCost;
};

/// What an invitation sent or answered leaves.
struct ClanInviteOutcome {
    bool operator==(const ClanInviteOutcome&) const = default;

    /// Of one sent: whom it invites.
    std::optional<int> targetUserId;
    /// Of one sent.
    std::optional<std::int64_t> inviteId;
    /// Of one answered: its message in the inbox.
    std::optional<std::int64_t> campaignId;
    /// As it now is.
    std::optional<ClanInvite> invite;
    /// Of one answered: the request's, which the server echoes; nothing for a name outside the set.
    std::optional<ClanInviteReply> reply;
};

/// Where the player stands with clans: what the clan's screen opens on. Its chat's state comes beside it.
struct ClanStanding {
    bool operator==(const ClanStanding&) const = default;

    static constexpr int DEFAULT_WAIT_HOURS = 24;

    bool unlocked = false;
    bool hasClan = false;
    int requiredLevel = CLAN_UNLOCK_LEVEL;
    int createCost = 0;
    int renameCost = 0;
    /// Seconds until the player may join a clan again.
    int cooldownRemaining = 0;
    /// The player's roster, and what only a member is told: the role and what is left of a new member's wait, and its
    /// whole length.
    std::optional<Clan> clan;
    WireWord<ClanRole> role;
    int benefitsRemainingSeconds = 0;
    int benefitsWaitHours = DEFAULT_WAIT_HOURS;
    /// The player's own.
    std::optional<ClanJoinRequest> pendingJoinRequest;
    /// Of a leader: those that wait for the clan's decision.
    std::optional<std::vector<ClanJoinRequest>> joinRequests;
    /// Of the commander, from servers that count the blacklist.
    std::optional<int> blacklistCount;
};

// Each reads loosely: a field that is absent or of another wire type reads as its fallback.
ClanStanding readClanStanding(const TypedObject& fields);
/// As a successful answer, since the server also pushes it unasked.
TypedObject clanStandingFields(const ClanStanding& standing);
ClanPresence readClanPresence(const TypedObject& fields);
TypedObject clanPresenceFields(const ClanPresence& presence);
/// The summaries of a search or of the recommended clans.
std::vector<Clan> readClanList(const TypedObject& fields);
TypedObject clanListFields(const std::vector<Clan>& clans);
/// Of a profile's answer: its roster; nothing where the answer has none.
std::optional<Clan> readClanProfile(const TypedObject& fields);
TypedObject clanProfileFields(const Clan& clan);
ClanBlacklistPage readClanBlacklistPage(const TypedObject& fields);
TypedObject clanBlacklistPageFields(const ClanBlacklistPage& page);
ClanOutcome readClanOutcome(const TypedObject& fields);
/// Without the gems, which the player's balances write.
TypedObject clanOutcomeFields(const ClanOutcome& outcome);
/// The requests that wait for the clan's decision, pushed unasked to its leaders as a successful answer; they read them
/// as an outcome.
TypedObject clanJoinRequestPushFields(const std::vector<ClanJoinRequest>& requests);
ClanInviteOutcome readClanInviteOutcome(const TypedObject& fields);
TypedObject clanInviteOutcomeFields(const ClanInviteOutcome& outcome);

}  // namespace brannoc
