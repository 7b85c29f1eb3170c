/*
 * Sends the clan requests and turns the answers into changes of `ClanData` and events. Sending
 * changes nothing locally: the stored clan moves only when an answer or a presence message
 * arrives, and always before its event is raised. Most actions share one path, `routeAction`,
 * which reads a `ClanAction`, lets `store` apply a success and then raises it. Lists, the state
 * and presence have paths of their own, while profiles, the blacklist and invites are only passed
 * on.
 */
#include "client/server/traffic/ClanTraffic.h"

#include "client/server/model/ClanData.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/PlayerTags.h"
#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "protocol/ClanRequests.h"
#include "protocol/Clans.h"
#include "protocol/PlayerTarget.h"

namespace brannoc {
namespace {

/// A search's answer echoes its query.
ClanList readClans(const TypedObject& params) {
    return {Outcome::read(params), readClanSearch(params), readClanList(params)};
}

ClanProfile readProfile(const TypedObject& params) {
    return {Outcome::read(params), readClanProfile(params)};
}

ClanBlacklist readBlacklist(const TypedObject& params) {
    // Not const, so that the entries and the target can be moved out. A page without entries gives
    // an empty list.
    ClanBlacklistPage page = readClanBlacklistPage(params);
    return {Outcome::read(params), page.action, page.clanId,
            std::move(page.entries).value_or(std::vector<BlacklistEntry>()), std::move(page.target)};
}

/// What a successful action changes of the clan and the player, before its answer is heard.
void store(const ClanAction& action) {
    // Called only for a success. The command decides what changes, and a command without a branch
    // below changes nothing here. For a founding, a missing gem count becomes -1 and is skipped,
    // while 0 is a real balance and is stored.
    ClanData& data = ClanData::instance();
    // An answer that names no join request leaves the id at 0.
    const std::int64_t requestId = action.joinRequest ? action.joinRequest->id : 0;
    if (action.command == CMD_CLAN_JOIN_REQUEST_LIST) {
        data.setJoinRequests(action.joinRequests);
    } else if (action.command == CMD_CLAN_JOIN_REQUEST_CANCEL) {
        data.clearPendingJoinRequest(requestId);
    } else if (action.command == CMD_CLAN_JOIN_REQUEST_RESOLVE) {
        data.removeJoinRequest(requestId);
    } else if (action.command == CMD_CLAN_CREATE && action.gem.value_or(-1) >= 0) {
        // Founding a clan costs gems, and the answer says what is left.
        UserData::instance().applyBalances({.gem = action.gem});
    }
}

}  // namespace

ClanAction ClanAction::read(const TypedObject& params, std::string_view command) {
    // The parts are moved from this local into the action by position, so their order must follow
    // the order of the members of `ClanAction`. Missing costs and a missing cooldown become 0, and
    // missing join requests an empty list, but the gems stay optional so that `store` can tell
    // none from zero.
    ClanOutcome outcome = readClanOutcome(params);
    return {Outcome::read(params),
            std::string(command),
            std::move(outcome.clan),
            std::move(outcome.joinRequest),
            std::move(outcome.joinRequests).value_or(std::vector<ClanJoinRequest>()),
            outcome.verdict,
            outcome.gems,
            outcome.cooldownRemaining.value_or(0),
            outcome.createCost.value_or(0),
            outcome.renameCost.value_or(0)};
}

ClanInviteAction ClanInviteAction::read(const TypedObject& params, std::string_view command) {
    // The same parameters are read twice: here for the invite's own parts, and by
    // `ClanAction::read` for the common ones.
    ClanInviteOutcome outcome = readClanInviteOutcome(params);
    return {ClanAction::read(params, command), outcome.reply,
            outcome.inviteId.value_or(0),      outcome.campaignId.value_or(0),
            outcome.targetUserId.value_or(0),  std::move(outcome.invite)};
}

ClanTraffic& ClanTraffic::instance() {
    return service<ClanTraffic>();
}

ClanTraffic::ClanTraffic() {
    route(CMD_CLAN_STATE, &ClanTraffic::onState);
    route(CMD_CLAN_PRESENCE, &ClanTraffic::onPresence);
    // `stored` is a pointer to the member of `ClanData` that receives the list, which lets the
    // recommended clans and the search results share one handler. The event is captured by
    // address, so it must outlive the route, as the event constants do.
    const auto routeList = [this](std::string_view response, const EventType<ClanList>& event, auto stored) {
        route(response, [this, event = &event, stored](const TypedObject& params) {
            const ClanList list = readClans(params);
            // A failed answer keeps the previous list, but its event is still raised.
            if (list.success)
                ClanData::instance().*stored = list.clans;
            publish(*event, list);
        });
    };
    routeList(CMD_CLAN_RECOMMENDED, CLAN_RECOMMENDED, &ClanData::recommended);
    routeList(CMD_CLAN_SEARCH, CLAN_SEARCH, &ClanData::searchResults);
    relay(CMD_CLAN_PROFILE, CLAN_PROFILE, readProfile);
    relay(CMD_CLAN_BLACKLIST, CLAN_BLACKLIST, readBlacklist);
    // Invites do not go through `routeAction`, so `store` never sees them and their success
    // changes nothing in `ClanData` here.
    route(CMD_CLAN_INVITE_SEND, [this](const TypedObject& params) {
        publish(CLAN_INVITE_SEND, ClanInviteResult{ClanInviteAction::read(params, CMD_CLAN_INVITE_SEND)});
    });
    route(CMD_CLAN_INVITE_RESOLVE, [this](const TypedObject& params) {
        publish(CLAN_INVITE_RESOLVE, ClanInviteAction::read(params, CMD_CLAN_INVITE_RESOLVE));
    });
    routeAction(CMD_CLAN_CREATE, CLAN_CREATE);
    routeAction(CMD_CLAN_JOIN, CLAN_JOIN);
    routeAction(CMD_CLAN_LEAVE, CLAN_LEAVE);
    // These ten commands share one event, so a listener has to look at the action's `command` to
    // tell them apart.
    for (const char* response : {CMD_CLAN_UPDATE_SETTINGS, CMD_CLAN_RENAME, CMD_CLAN_PROMOTE, CMD_CLAN_DEMOTE,
                                 CMD_CLAN_KICK, CMD_CLAN_TRANSFER_ADMIN, CMD_CLAN_DISBAND, CMD_CLAN_JOIN_REQUEST_LIST,
                                 CMD_CLAN_JOIN_REQUEST_RESOLVE, CMD_CLAN_JOIN_REQUEST_CANCEL})
        routeAction(response, CLAN_MANAGEMENT);
}

void ClanTraffic::onState(const TypedObject& params) {
    const ClanState state = ClanState::read(params);
    // The stored state is replaced only by a success; after a failure listeners still find the
    // earlier one.
    if (state.success)
        ClanData::instance().setState(state);
    publish(CLAN_STATE, state);
}

void ClanTraffic::onPresence(const TypedObject& params) {
    ClanPresence presence = readClanPresence(params);
    // Without a count from the server, the number of ids stands in for it: three ids and no count
    // give 3, while a count of 5 with three ids stays 5. The value is written back, which makes
    // the dereference below valid and gives listeners a count as well.
    presence.onlineCount = presence.onlineCount.value_or(static_cast<int>(presence.onlineUserIds.size()));
    ClanData::instance().applyPresence(presence.clanId, *presence.onlineCount, presence.onlineUserIds);
    publish(CLAN_PRESENCE, presence);
}

void ClanTraffic::routeAction(std::string_view response, const EventType<ClanAction>& event) {
    // `response` is captured as a view, not as a copy, so its text must live as long as the route.
    // The callers here pass command constants, which do.
    route(response, [this, response, event = &event](const TypedObject& params) {
        // The command is kept in the action because the parameters alone do not choose the branch
        // in `store`.
        const ClanAction action = ClanAction::read(params, response);
        if (action.success)
            store(action);
        publish(*event, action);
    });
}

void ClanTraffic::requestClanState() {
    sendRequest(REQ_CLAN_STATE);
}

void ClanTraffic::requestClanRecommended() {
    sendRequest(REQ_CLAN_RECOMMENDED);
}

void ClanTraffic::requestClanSearch(std::string_view query) {
    sendRequest(REQ_CLAN_SEARCH, clanSearchFields(query));
}

void ClanTraffic::requestClanProfile(std::int64_t clanId, std::string_view clanTag) {
    // The tag is normalized before it is sent, here and in the join and invite requests, and goes
    // out together with the id.
    sendRequest(REQ_CLAN_PROFILE, clanReferenceFields({clanId, normalizeTag(clanTag)}));
}

void ClanTraffic::requestClanCreate(std::string_view name, const ClanSettings& settings) {
    sendRequest(REQ_CLAN_CREATE, clanFoundingFields({std::string(name), settings}));
}

void ClanTraffic::requestClanJoin(std::int64_t clanId, std::string_view clanTag) {
    sendRequest(REQ_CLAN_JOIN, clanReferenceFields({clanId, normalizeTag(clanTag)}));
}

void ClanTraffic::requestClanJoinRequestResolve(std::int64_t requestId, ClanJoinDecision decision) {
    sendRequest(REQ_CLAN_JOIN_REQUEST_RESOLVE, clanJoinResolutionFields({requestId, decision}));
}

void ClanTraffic::requestClanJoinRequestCancel(std::int64_t requestId) {
    // The pending request stays in `ClanData` until a successful answer clears it.
    sendRequest(REQ_CLAN_JOIN_REQUEST_CANCEL, clanJoinCancelFields(requestId));
}

void ClanTraffic::requestClanInviteSend(int targetUserId, std::string_view targetPlayerTag) {
    sendRequest(REQ_CLAN_INVITE_SEND, playerTargetFields({targetUserId, normalizeTag(targetPlayerTag)}));
}

void ClanTraffic::requestClanInviteResolve(std::int64_t inviteId, ClanInviteReply reply) {
    sendRequest(REQ_CLAN_INVITE_RESOLVE, clanInviteResolutionFields({inviteId, reply}));
}

void ClanTraffic::requestClanLeave() {
    // The answer raises CLAN_LEAVE, but `store` has no branch for it, so the stored clan is not
    // changed by that answer.
    sendRequest(REQ_CLAN_LEAVE);
}

void ClanTraffic::requestClanUpdateSettings(const ClanSettings& settings) {
    sendRequest(REQ_CLAN_UPDATE_SETTINGS, clanSettingsFields(settings));
}

void ClanTraffic::requestClanRename(std::string_view name) {
    sendRequest(REQ_CLAN_RENAME, clanNameFields(name));
}

void ClanTraffic::requestClanPromote(int targetUserId) {
    // Promoting, demoting, kicking and handing over the clan send the same fields; only the
    // request's name tells the server which is meant.
    sendRequest(REQ_CLAN_PROMOTE, clanTargetFields(targetUserId));
}

void ClanTraffic::requestClanDemote(int targetUserId) {
    sendRequest(REQ_CLAN_DEMOTE, clanTargetFields(targetUserId));
}

void ClanTraffic::requestClanKick(int targetUserId) {
    sendRequest(REQ_CLAN_KICK, clanTargetFields(targetUserId));
}

void ClanTraffic::requestClanTransferAdmin(int targetUserId) {
    sendRequest(REQ_CLAN_TRANSFER_ADMIN, clanTargetFields(targetUserId));
}

void ClanTraffic::requestClanBlacklist(BlacklistAction action, int targetUserId, std::string_view tag) {
    // The action travels as a field, so one request covers every use of the blacklist, and the
    // answer returns the action with its page.
    sendRequest(REQ_CLAN_BLACKLIST, clanBlacklistFields({action, targetUserId, std::string(tag)}));
}

void ClanTraffic::requestClanDisband() {
    // The answer comes as CLAN_MANAGEMENT, not as an event of its own.
    sendRequest(REQ_CLAN_DISBAND);
}

}  // namespace brannoc
