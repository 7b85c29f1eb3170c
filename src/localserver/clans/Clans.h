#pragma once

// The register of clans: who is in which, in what role, and how a clan is described to clients (data/clans.json).

#include "localserver/Feature.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "protocol/ClanKinds.h"

// The records that clients are told and ask with are named here alone, so that the features that only ask who is in
// which clan do not rebuild with them.
namespace brannoc {
enum class ClanEvent;
struct Clan;
enum class ClanDepth;
struct ClanMember;
struct ClanReference;
struct ClanSettings;
struct ClanStanding;
}  // namespace brannoc

namespace brannoc::localserver {

using ClanId = std::int64_t;
/// A clan as clients are told of it.
using ClanRecord = brannoc::Clan;

struct Clan {
    ClanId id = 0;
    /// With its "#".
    std::string tag;
    std::string name;
    std::string description;
    std::string badgeId = CLAN_DEFAULT_EMBLEM;
    std::string frameId = CLAN_DEFAULT_EMBLEM;
    WireWord<ClanType> type = ClanType::Open;
    int xp = 0;
    Millis createdAt = 0;
    /// In the order in which they joined.
    std::vector<UserId> members;
    /// Since when each is kept out.
    std::map<UserId, Millis> blacklist;
    /// A frozen clan takes nobody in.
    bool frozen = false;
    /// What a player needs to join it of their own accord.
    int minMedals = 0;
    STORED_FIELDS(id, tag, name, description, badgeId, frameId, type, xp, createdAt, members, blacklist, frozen,
                  minMedals)
};

struct Membership {
    /// 0 for none.
    ClanId clan = 0;
    WireWord<ClanRole> role;
    Millis joinedAt = 0;
    Millis mayJoinAt = 0;
    STORED_FIELDS(clan, role, joinedAt, mayJoinAt)
};

class Clans final : public Feature {
public:
    explicit Clans(Server& server);

    const Value& rules() const { return data("clans"); }
    std::vector<int> all() { return _clans.ids(); }
    const Clan* find(ClanId id) { return _clans.find(id); }
    /// The one that a request names; refuses any other.
    const Clan& named(const ClanReference& reference);
    Clan& edit(ClanId id) { return _clans.edit(id); }

    const Membership& membership(UserId user) { return _memberships.get(user); }
    /// Null for a player without one.
    const Clan* clanOf(UserId user) { return find(membership(user).clan); }
    /// Whether the player is the commander or an officer.
    bool leads(UserId user);
    // Each gives the player's clan, or refuses.
    const Clan& requireMember(UserId user);
    const Clan& requireLeader(UserId user);
    const Clan& requireAdmin(UserId user);
    /// How long a new member waits for donations and map battles, and what is left of one's wait.
    int benefitsWaitHours();
    int benefitsWaitSeconds(UserId user);

    /// Refuses a name that is unfit or another clan's, and gives it trimmed.
    std::string checkedName(std::string_view name, ClanId own = 0);
    /// Takes those that the request names; refuses what is unfit.
    static void applySettings(Clan& clan, const ClanSettings& settings);
    /// Refuses a player who is too new for clans, has one, or has just left one.
    void requireFree(UserId user);
    bool hasRoom(const Clan& clan, UserId user);
    /// Refuses a full or frozen clan, and a player whom it keeps out.
    void requireRoom(const Clan& clan, UserId user);

    const Clan& found(UserId founder, Clan draft);
    void admit(ClanId id, UserId user, ClanRole role = ClanRole::Member);
    /// `event` is what the chat is told. A clan ends with its last member.
    void remove(UserId user, ClanEvent event);
    void setRole(UserId user, ClanRole role) { _memberships.edit(user).role = role; }

    /// The id, tag, name, emblem and type.
    static ClanRecord identity(const Clan& clan);
    /// The id, name and tag alone.
    ClanMember playerOf(UserId user);
    ClanMember describePlayer(UserId user);
    /// Sends the player's clan state unasked, after a change that somebody else made.
    void pushState(UserId user);

    Hook<ClanId, UserId> memberJoined;
    Hook<ClanId, UserId> memberLeft;
    Hook<ClanId> disbanded;
    /// Something for the chat: a code, and perhaps a colon and a name.
    Hook<ClanId, const std::string&> happened;
    /// Tells the chat of an event, with the name of the member whom it concerns.
    void tell(ClanId id, ClanEvent event, UserId member = 0);
    /// Each listener adds what it knows of a clan to its record, such as its ladder identity.
    Hook<ClanId, ClanRecord&> describing;
    /// Each listener adds what it knows to where a player stands with clans, and then its keys to the answer.
    Hook<UserId, ClanStanding&> standingAsked;
    Hook<UserId, TypedObject&> stateAnswer;

private:
    TypedObject state(UserId user);
    TypedObject search(std::string_view query, bool joinableOnly);
    ClanRecord describe(const Clan& clan, ClanDepth depth);
    bool isOnline(UserId user);
    void pushPresence(ClanId id, UserId leaving = 0);
    std::string enrol(const Arguments& arguments);
    std::string setRules(const Arguments& arguments);

    Accounts& _accounts = feature<Accounts>();
    Players& _players = feature<Players>();
    Documents<Clan> _clans{db(), "clan"};
    Documents<Membership> _memberships{db(), "clan_membership"};
};

}  // namespace brannoc::localserver
