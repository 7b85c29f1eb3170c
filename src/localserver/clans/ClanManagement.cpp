/*
 * Handles what members do to a clan they are already in: leaving, disbanding, settings, ranks,
 * kicks and the blacklist. Each handler first checks the asker's rank through Clans, then finds
 * the target, then makes the change. Rank changes end in appoint and forced departures in expel,
 * which tell the clan and send the player concerned their new state.
 */
#include "localserver/clans/ClanManagement.h"

#include "platform/core/Calendar.h"
#include "protocol/ActionKeys.h"
#include "protocol/ClanAnswers.h"
#include "protocol/ClanEvents.h"
#include "protocol/ClanRequests.h"
#include "protocol/Clans.h"

#include <algorithm>

namespace brannoc::localserver {

ClanManagement::ClanManagement(Server& server) : Feature(server) {
    answer(REQ_CLAN_LEAVE, CMD_CLAN_LEAVE, &ClanManagement::leave);
    answer(REQ_CLAN_DISBAND, CMD_CLAN_DISBAND, &ClanManagement::disband);
    answer(REQ_CLAN_UPDATE_SETTINGS, CMD_CLAN_UPDATE_SETTINGS, &ClanManagement::updateSettings);
    answer(REQ_CLAN_RENAME, CMD_CLAN_RENAME, &ClanManagement::rename);
    // Promotion and demotion are one operation with the two ranks swapped.
    answer(REQ_CLAN_PROMOTE, CMD_CLAN_PROMOTE,
           [this](const Request& request) { return changeRank(request, ClanRole::Member, ClanRole::Officer); });
    answer(REQ_CLAN_DEMOTE, CMD_CLAN_DEMOTE,
           [this](const Request& request) { return changeRank(request, ClanRole::Officer, ClanRole::Member); });
    answer(REQ_CLAN_TRANSFER_ADMIN, CMD_CLAN_TRANSFER_ADMIN, &ClanManagement::transfer);
    answer(REQ_CLAN_KICK, CMD_CLAN_KICK, &ClanManagement::kick);
    answer(REQ_CLAN_BLACKLIST, CMD_CLAN_BLACKLIST, &ClanManagement::blacklist).echo(clanBlacklistEcho());
}

/// A commander is followed by the senior officer, or else the senior member.
TypedObject ClanManagement::leave(const Request& request) {
    // The clan's id and the asker's role are read before the removal, which resets the membership
    // and erases a clan left empty.
    const ClanId id = _clans.requireMember(request.user).id;
    const bool commanded = _clans.membership(request.user).role == ClanRole::Admin;
    _clans.remove(request.user, ClanEvent::MemberLeft);
    if (const Clan* clan = _clans.find(id); clan && commanded) {
        // The former commander is already gone, so whoever leads now is an officer. Members are
        // listed in the order they joined, which makes the first match the senior one.
        const auto officer = std::ranges::find_if(clan->members, [this](UserId user) { return _clans.leads(user); });
        appoint(officer == clan->members.end() ? clan->members.front() : *officer, ClanRole::Admin);
    }
    return {};
}

// There is no separate way to disband: when the last member leaves, the clan is erased.
TypedObject ClanManagement::disband(const Request& request) {
    require(_clans.requireAdmin(request.user).members.size() == 1, ClanRefusal::NotAlone);
    return leave(request);
}

TypedObject ClanManagement::updateSettings(const Request& request) {
    Clan& clan = _clans.edit(_clans.requireAdmin(request.user).id);
    // A copy, since the settings are applied to the clan in place.
    const std::string before = clan.description;
    Clans::applySettings(clan, readClanSettings(request.params));
    if (clan.description != before)
        _clans.tell(clan.id, ClanEvent::DescriptionChanged);
    return {};
}

TypedObject ClanManagement::rename(const Request& request) {
    Clan& clan = _clans.edit(_clans.requireAdmin(request.user).id);
    const std::string name = _clans.checkedName(readClanName(request.params), clan.id);
    // An unchanged name costs nothing and isn't announced. Changing just the case, as from Wolves
    // to wolves, counts as a new name and is paid for.
    if (name != clan.name) {
        feature<Players>().spendGems(request.user, _clans.rules()["renameCost"].asInt());
        clan.name = name;
        _clans.tell(clan.id, ClanEvent::Renamed);
    }
    return feature<Players>().balances(request.user);
}

TypedObject ClanManagement::changeRank(const Request& request, ClanRole from, ClanRole to) {
    _clans.requireAdmin(request.user);
    const UserId target = comrade(request);
    // Demanding the exact starting rank keeps the commander from being demoted and an officer from
    // being promoted by this path.
    require(_clans.membership(target).role == from, ClanRefusal::NotAllowed);
    appoint(target, to);
    return {};
}

TypedObject ClanManagement::transfer(const Request& request) {
    _clans.requireAdmin(request.user);
    // The target is checked before the asker gives up command, so a refusal here leaves the roles
    // as they were.
    const UserId target = comrade(request);
    _clans.setRole(request.user, ClanRole::Officer);
    appoint(target, ClanRole::Admin);
    return {};
}

TypedObject ClanManagement::kick(const Request& request) {
    _clans.requireLeader(request.user);
    const UserId target = comrade(request);
    // An officer may kick plain members, but removing another leader takes the commander.
    if (_clans.leads(target))
        _clans.requireAdmin(request.user);
    expel(target);
    return {};
}

TypedObject ClanManagement::blacklist(const Request& request) {
    const ClanId id = _clans.requireAdmin(request.user).id;
    const std::optional<BlacklistAction> action = readClanBlacklistRequest(request.params).action;
    ClanBlacklistPage page{.clanId = id};
    if (action == BlacklistAction::List) {
        // Creates the list even when nobody is blacklisted, so the answer has an empty list and
        // not a missing one.
        std::vector<ClanBlacklistPage::Entry>& entries = page.entries.emplace();
        for (const auto& [user, since] : _clans.find(id)->blacklist)
            entries.push_back({_clans.playerOf(user), dateText(utcDateTime(since))});
        return clanBlacklistPageFields(page);
    }
    const UserId target = _accounts.get(_accounts.targetOf(request.params)).id;
    // Excluding the asker also means that the expulsion below can't empty the clan.
    require(target != request.user && action.has_value(), ClanRefusal::NotAllowed);
    if (action == BlacklistAction::Remove)
        _clans.edit(id).blacklist.erase(target);
    if (action == BlacklistAction::Add) {
        // Someone already on the blacklist keeps the earlier date, as emplace doesn't overwrite.
        _clans.edit(id).blacklist.emplace(target, now());
        if (_clans.membership(target).clan == id)
            expel(target);
    }
    page.target = _clans.playerOf(target);
    return clanBlacklistPageFields(page);
}

UserId ClanManagement::comrade(const Request& request) {
    const UserId target = readClanTarget(request.params);
    require(target != request.user, ClanRefusal::NotAllowed);
    require(_clans.membership(target).clan == _clans.requireMember(request.user).id, ClanRefusal::NotMember);
    return target;
}

// The role is set first, so that the state pushed at the end already has it. A new commander is
// announced as promoted, like a new officer.
void ClanManagement::appoint(UserId user, ClanRole role) {
    _clans.setRole(user, role);
    _clans.tell(_clans.membership(user).clan,
                role == ClanRole::Member ? ClanEvent::MemberDemoted : ClanEvent::MemberPromoted, user);
    _clans.pushState(user);
}

// After the removal the player is no longer among the members that presence goes to, so the state
// is pushed to them separately.
void ClanManagement::expel(UserId user) {
    _clans.remove(user, ClanEvent::MemberKicked);
    _clans.pushState(user);
}

}  // namespace brannoc::localserver
