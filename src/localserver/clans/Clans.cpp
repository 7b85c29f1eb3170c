/*
 * Keeps the clans and the memberships, and is where the other clan features go for rights, changes
 * and descriptions. The two records refer to each other: a clan lists its members, and a
 * membership names the clan and role. So joining goes through admit and departure through remove,
 * which update both and then raise signals for other features. Clients get the result as state,
 * sent to one player, or as presence, sent to the whole clan.
 */
#include "localserver/clans/Clans.h"

#include "localserver/battle/Battles.h"
#include "platform/core/Numbers.h"
#include "protocol/Battle.h"
#include "protocol/ClanAnswers.h"
#include "protocol/ClanEvents.h"
#include "protocol/ClanRequests.h"
#include "protocol/Clans.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

// The limits for names and descriptions count UTF-16 units, in which a character outside the basic
// plane takes two.
constexpr std::size_t MIN_NAME_LENGTH = 3;
constexpr std::size_t MAX_NAME_LENGTH = 20;
constexpr std::size_t MAX_DESCRIPTION_LENGTH = 200;
constexpr std::size_t LIST_LENGTH = 30;
constexpr char WAIT_FAULT[] = "clan-wait";

/// Multiplying by an odd number shuffles the ids without making two alike.
std::string tagFor(ClanId id) {
    // The remainder keeps the tag to six hexadecimal digits: id 1 gives #C9E3779 and id 2 gives
    // #C3C6EF2.
    return formatText("#C{:06X}", id * 0x9E3779 % 0x1000000);
}

}  // namespace

Clans::Clans(Server& server) : Feature(server) {
    answer(REQ_CLAN_STATE, CMD_CLAN_STATE, [this](const Request& request) { return state(request.user); });
    answer(REQ_CLAN_RECOMMENDED, CMD_CLAN_RECOMMENDED, [this](const Request&) { return search("", true); });
    answer(REQ_CLAN_SEARCH, CMD_CLAN_SEARCH, [this](const Request& request) {
        return search(readClanSearch(request.params), false);
    }).echo(clanSearchEcho());
    answer(REQ_CLAN_PROFILE, CMD_CLAN_PROFILE, [this](const Request& request) {
        const Clan& clan = named(readClanReference(request.params));
        const Membership& own = membership(request.user);
        ClanRecord profile = describe(clan, ClanDepth::Roster);
        // The role is the viewer's own, and is left empty when they look at another clan.
        profile.role = own.clan == clan.id ? own.role : WireWord<ClanRole>();
        return clanProfileFields(profile);
    });

    on(hooks().signedIn, [this](UserId user) { pushPresence(membership(user).clan); });
    // The player is named as leaving, so they are left out of the presence even if their session
    // still counts as online.
    on(hooks().signedOut, [this](UserId user) { pushPresence(membership(user).clan, user); });
    // So that the dock shows unread messages before the clan's screen has been opened.
    on(hooks().lobbyJoined, [this](UserId user) {
        if (clanOf(user))
            pushState(user);
    });
    on(feature<Battles>().seating, [this](Seat& seat) {
        if (const Clan* clan = clanOf(seat.user)) {
            seat.clanName = clan->name;
            seat.clanTag = clan->tag;
        }
    });
    command("clan USER NAME [role=officer]", "Puts a player into a clan, founding it if need be. Gives its tag.",
            &Clans::enrol);
    command("clan-rules TAG [frozen=on|off] [min-medals=N]",
            "Freezes a clan or thaws it, and sets the medals that a player needs to join it.", &Clans::setRules);
    faults().declare(WAIT_FAULT, "Makes new members wait this many hours for a clan's benefits.");
}

// The id is tried first and the tag after it. Tags are made in upper case, so the one sought is
// raised to match.
const Clan& Clans::named(const ClanReference& reference) {
    if (const Clan* clan = find(reference.id))
        return *clan;
    for (const int id : all()) {
        if (find(id)->tag == toUpper(reference.tag))
            return *find(id);
    }
    throw Refusal(wireName(ClanRefusal::NotFound));
}

// Rights and rules

bool Clans::leads(UserId user) {
    return clanOf(user) && membership(user).role != ClanRole::Member;
}

const Clan& Clans::requireMember(UserId user) {
    require(clanOf(user), ClanRefusal::NotMember);
    return *clanOf(user);
}

const Clan& Clans::requireLeader(UserId user) {
    require(leads(user), ClanRefusal::NotAllowed);
    return *clanOf(user);
}

const Clan& Clans::requireAdmin(UserId user) {
    require(membership(user).role == ClanRole::Admin, ClanRefusal::NotAllowed);
    // Gives the clan, and refuses a player who has none.
    return requireMember(user);
}

// A wait set through the fault replaces the one in the rules.
int Clans::benefitsWaitHours() {
    const auto& forced = faults().value(WAIT_FAULT);
    return forced ? toInt32(parseNumber(*forced)) : rules()["benefitsWaitHours"].asInt();
}

// Counted from the moment of joining: with a wait of 24 hours, a member who joined 10 hours ago
// has 50400 seconds to go. Donations stay refused until this is 0.
int Clans::benefitsWaitSeconds(UserId user) {
    return secondsUntil(membership(user).joinedAt + benefitsWaitHours() * HOUR_MS, now());
}

// Gives the name trimmed, which is the form to store. Names that differ just in case count as the
// same. The clan given as own is passed over, so that it can change the case of its name.
std::string Clans::checkedName(std::string_view name, ClanId own) {
    const std::string trimmed = trim(name);
    const std::size_t length = utf16Length(trimmed);
    require(length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH &&
                std::ranges::none_of(trimmed, [](unsigned char letter) { return letter < ' '; }),
            ClanRefusal::NameInvalid);
    for (const int id : all())
        require(id == own || toLower(find(id)->name) != toLower(trimmed), ClanRefusal::NameTaken);
    return trimmed;
}

// A setting that wasn't sent keeps its present value. The checks look at the resulting clan, so
// they cover kept values as well as new ones.
void Clans::applySettings(Clan& clan, const ClanSettings& settings) {
    clan.description = settings.description.value_or(clan.description);
    clan.badgeId = settings.badgeId.value_or(clan.badgeId);
    clan.frameId = settings.frameId.value_or(clan.frameId);
    clan.type = settings.type.value_or(clan.type);
    require(utf16Length(clan.description) <= MAX_DESCRIPTION_LENGTH, ClanRefusal::TextTooLong);
    require(std::ranges::count(CLAN_BADGE_IDS, clan.badgeId) && std::ranges::count(CLAN_FRAME_IDS, clan.frameId) &&
                clan.type.value().has_value(),
            ClanRefusal::NotAllowed);
}

void Clans::requireFree(UserId user) {
    // Residents may join at any level.
    require(_accounts.get(user).resident || _players.level(user) >= CLAN_UNLOCK_LEVEL, ClanRefusal::LevelTooLow);
    require(!clanOf(user), ClanRefusal::AlreadyMember);
    if (const int wait = secondsUntil(membership(user).mayJoinAt, now()); wait > 0)
        throw Refusal(wireName(ClanRefusal::JoinCooldown), clanOutcomeFields({.cooldownRemaining = wait}));
}

bool Clans::hasRoom(const Clan& clan, UserId user) {
    return !clan.frozen && !clan.blacklist.contains(user) && std::ssize(clan.members) < rules()["memberCap"].asInt();
}

// The first two tests exist to name the reason. Once they pass, hasRoom can fail just for lack of
// places, so Full is the right refusal.
void Clans::requireRoom(const Clan& clan, UserId user) {
    require(!clan.frozen, ClanRefusal::Frozen);
    require(!clan.blacklist.contains(user), ClanRefusal::Blacklisted);
    require(hasRoom(clan, user), ClanRefusal::Full);
}

// Changes

const Clan& Clans::found(UserId founder, Clan draft) {
    const ClanId id = db().nextId("clan");
    draft.id = id;
    draft.tag = tagFor(id);
    draft.createdAt = now();
    // The clan has to be stored before admit, which looks it up by its id to add the founder.
    edit(id) = std::move(draft);
    admit(id, founder, ClanRole::Admin);
    return *find(id);
}

// Checks nothing, so callers settle beforehand whether the player is free and the clan has room.
// Both records are written before memberJoined, so its listeners see the player as a member.
void Clans::admit(ClanId id, UserId user, ClanRole role) {
    Clan& clan = edit(id);
    clan.members.push_back(user);
    _memberships.edit(user) = {id, role, now()};
    memberJoined(id, user);
    // A first member means that the clan has just been founded, which is announced in place of a
    // joining.
    if (clan.members.size() == 1)
        tell(id, ClanEvent::Created);
    else
        tell(id, ClanEvent::MemberJoined, user);
    pushPresence(id);
}

// Without a member the text is the event's name alone; with one, the separator and the player's
// name follow it.
void Clans::tell(ClanId id, ClanEvent event, UserId member) {
    happened(id, member == 0 ? std::string(wireName(event))
                             : concat(wireName(event), CLAN_EVENT_SEPARATOR, _accounts.get(member).name));
}

void Clans::remove(UserId user, ClanEvent event) {
    const ClanId id = requireMember(user).id;
    std::erase(edit(id).members, user);
    // Replaces the whole membership, which clears the clan and role and leaves just the time from
    // which the player may join again. This applies to those who leave and those who are kicked.
    _memberships.edit(user) = {.mayJoinAt = now() + rules()["joinCooldownMinutes"].asInt() * MINUTE_MS};
    // Raised while the clan still exists, even if it is now empty, because listeners may still
    // need it: ClanDonations closes the player's requests and pushes them to the clan's chat.
    memberLeft(id, user);
    if (find(id)->members.empty()) {
        disbanded(id);
        return _clans.erase(id);
    }
    tell(id, event, user);
    pushPresence(id);
}

std::string Clans::enrol(const Arguments& arguments) {
    const UserId user = _accounts.named(arguments.text(0));
    require(!clanOf(user), ClanRefusal::AlreadyMember);
    const std::vector<int> ids = all();
    // The match is exact, but a new name goes through checkedName, so one that differs from an
    // existing clan's just in case is refused and doesn't found a second clan.
    const auto same = std::ranges::find_if(ids, [&](int id) { return find(id)->name == arguments.text(1); });
    if (same == ids.end())
        found(user, {.name = checkedName(arguments.text(1))});
    else if (fromWireName<ClanRole>(arguments.option("role")) == ClanRole::Officer)
        admit(*same, user, ClanRole::Officer);
    else
        admit(*same, user);
    pushState(user);
    return clanOf(user)->tag;
}

std::string Clans::setRules(const Arguments& arguments) {
    Clan& clan = edit(named({.tag = arguments.text(0)}).id);
    // Leaving an option out keeps the clan's present value. A negative number of medals becomes 0.
    if (const std::string frozen = arguments.option("frozen"); !frozen.empty())
        clan.frozen = Arguments::toFlag(frozen);
    clan.minMedals = std::max(0, arguments.numberOption("min-medals", clan.minMedals));
    return concat(clan.tag, clan.frozen ? " frozen" : "", ", ", clan.minMedals, " medals to join");
}

// What clients are told

ClanRecord Clans::identity(const Clan& clan) {
    return {.id = clan.id,
            .tag = clan.tag,
            .name = clan.name,
            .badgeId = clan.badgeId,
            .frameId = clan.frameId,
            .type = clan.type};
}

/// Half of the residents are about at any time.
bool Clans::isOnline(UserId user) {
    // Each resident is on for two hours and off for two, and the id shifts the phase. For user 5,
    // hours 3 and 4 give remainders 0 and 1, which is online, and hours 5 and 6 give 2 and 3,
    // which is offline.
    return _accounts.get(user).resident ? (user + now() / HOUR_MS) % 4 < 2 : sessions().isOnline(user);
}

ClanMember Clans::playerOf(UserId user) {
    const Account& account = _accounts.get(user);
    return {.userId = account.id, .username = account.name, .playerTag = account.tag};
}

ClanMember Clans::describePlayer(UserId user) {
    ClanMember member = playerOf(user);
    member.role = membership(user).role;
    member.accountLevel = _players.level(user);
    member.medal = _players.get(user).medals;
    member.online = isOnline(user);
    return member;
}

ClanRecord Clans::describe(const Clan& clan, ClanDepth depth) {
    ClanRecord record = identity(clan);
    if (depth == ClanDepth::Identity)
        return record;
    record.description = clan.description;
    record.memberCount = static_cast<int>(clan.members.size());
    record.memberCap = rules()["memberCap"].asInt();
    // Levels start at 1: at 1000 points a level, 2500 points make level 3.
    record.level = 1 + clan.xp / rules()["xpPerLevel"].asInt();
    record.xp = clan.xp;
    record.isFrozen = clan.frozen;
    record.minMedals = clan.minMedals;
    // Raised before the return for summaries, so what listeners add appears in search results as
    // well as in full profiles, but not in a bare identity.
    describing(clan.id, record);
    if (depth == ClanDepth::Summary)
        return record;
    int online = 0;
    for (const UserId user : clan.members) {
        record.members.push_back(describePlayer(user));
        online += isOnline(user);
        if (membership(user).role == ClanRole::Admin)
            record.adminName = _accounts.get(user).name;
    }
    record.onlineCount = online;
    return record;
}

TypedObject Clans::state(UserId user) {
    const Clan* clan = clanOf(user);
    const Membership& own = membership(user);
    // A member counts as unlocked whatever their level.
    ClanStanding standing{.unlocked = clan || _players.level(user) >= CLAN_UNLOCK_LEVEL,
                          .hasClan = clan != nullptr,
                          .requiredLevel = CLAN_UNLOCK_LEVEL,
                          .createCost = rules()["createCost"].asInt(),
                          .renameCost = rules()["renameCost"].asInt(),
                          .cooldownRemaining = secondsUntil(own.mayJoinAt, now())};
    if (clan) {
        standing.clan = describe(*clan, ClanDepth::Roster);
        // The description doesn't say who is asking, so the viewer's role is added here.
        standing.clan->role = own.role;
        standing.role = standing.clan->role;
        standing.benefitsRemainingSeconds = benefitsWaitSeconds(user);
        standing.benefitsWaitHours = benefitsWaitHours();
    }
    // Listeners have two chances to add to the answer: to the standing before it is converted, and
    // to the finished object after.
    standingAsked(user, standing);
    TypedObject answer = clanStandingFields(standing);
    stateAnswer(user, answer);
    return answer;
}

TypedObject Clans::search(std::string_view query, bool joinableOnly) {
    const std::string wanted = toLower(trim(query));
    std::vector<ClanRecord> clans;
    for (const int id : all()) {
        const Clan& clan = *find(id);
        // A name matches on any part, a tag just as a whole, with or without its leading sign:
        // c9e3779 finds #C9E3779.
        const bool matches =
            contains(toLower(clan.name), wanted) || toLower(clan.tag) == wanted || toLower(clan.tag) == "#" + wanted;
        // The list stops growing at 30 clans, with the earliest matches kept.
        if (matches && clans.size() < LIST_LENGTH && (!joinableOnly || clan.type != ClanType::Closed))
            clans.push_back(describe(clan, ClanDepth::Summary));
    }
    return clanListFields(clans);
}

void Clans::pushState(UserId user) {
    if (sessions().isOnline(user))
        send(user, CMD_CLAN_STATE, state(user));
}

void Clans::pushPresence(ClanId id, UserId leaving) {
    const Clan* clan = find(id);
    // Covers a player without a clan and a clan that has been erased, so callers may pass on a
    // membership's clan unchecked.
    if (!clan)
        return;
    ClanPresence presence{.clanId = id};
    for (const UserId user : clan->members) {
        if (user != leaving && isOnline(user))
            presence.onlineUserIds.push_back(user);
    }
    for (const UserId user : clan->members)
        send(user, CMD_CLAN_PRESENCE, clanPresenceFields(presence));
}

}  // namespace brannoc::localserver
