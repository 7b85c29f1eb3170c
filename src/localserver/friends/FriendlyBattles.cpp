/*
 * Lets a host invite friends to a battle and starts it once all have come. invite checks the host
 * and the mode, then leaves the waiting to Gatherings, whose callbacks lead to start or callOff.
 * The answer to the host says only that the invitations are out; a later failure arrives as a
 * message under the same command.
 */
#include "localserver/friends/FriendlyBattles.h"

#include "localserver/battle/Battles.h"
#include "localserver/battle/Surrenders.h"
#include "localserver/friends/Gatherings.h"
#include "localserver/matchmaking/Matchmaking.h"
#include "localserver/player/Residents.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/Friends.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {

FriendlyBattles::FriendlyBattles(Server& server) : Feature(server) {
    answer(REQ_BUDDY_BATTLE_INVITE, CMD_BUDDY_BATTLE_INVITE, &FriendlyBattles::invite);
    // Whoever goes searching for another battle has changed their mind.
    on(feature<Matchmaking>().searchBegun, [this](UserId user) { feature<Gatherings>().leave(user); });
}

TypedObject FriendlyBattles::invite(const Request& request) {
    if (Surrenders& surrenders = feature<Surrenders>(); surrenders.isBlocked(request.user))
        throw Refusal(wireName(SearchRefusal::SurrenderCooldown), surrenders.state(request.user));
    require(!feature<Battles>().matchOf(request.user), InviteRefusal::Failed);
    const FriendlyBattleRequest asked = readFriendlyBattleRequest(request.params);
    const StringArray& names = asked.buddyNames;
    // The number of guests decides the mode. A mode that the client names must agree with it, and
    // one that it leaves out is taken as agreed.
    const std::string mode(friendlyModeFor(names.size()));
    require(!mode.empty() && asked.gameMode.value_or(mode) == mode, InviteRefusal::UnknownGameMode);

    const Gathering& opened = feature<Gatherings>().open(
        request.user, mode, names, InvitationType::FriendlyBattle,
        {.accepted = [](const Gathering&, const InvitationReply&) {},
         .complete = [this](const Gathering& gathering) { start(gathering); },
         .failed =
             [this](const Gathering& gathering, std::string_view reason) {
                 // Only the host and the guests who have already accepted are told.
                 for (const UserId user : gathering.present)
                     callOff(user, reason);
             },
         .tooLate = [this](const InvitationReply& reply, std::string_view reason) { callOff(reply.invitee, reason); }});
    return friendlyBattleArrangedFields({opened.token, Gatherings::TIMEOUT_SECONDS, names});
}

void FriendlyBattles::start(const Gathering& gathering) {
    Battles& battles = feature<Battles>();
    std::vector<std::vector<Seat>> teams;
    // Members are dealt to the teams in order, host first: with sizes 2 and 2, the host and the
    // first guest play together. Nothing stops the iterator at the end, so the sizes must not add
    // up to more than the members.
    auto member = gathering.members.begin();
    for (const int size : battles.settings().findMode(gathering.mode)->teamSizes) {
        std::vector<Seat>& team = teams.emplace_back();
        for (; std::ssize(team) < size; ++member)
            team.push_back(feature<Residents>().contains(*member) ? battles.standIn(*member) : battles.seat(*member));
    }
    BattlePlan plan = battles.plan(gathering.mode, std::move(teams));
    plan.kind = "friendly";
    plan.friendly = true;
    plan.stakes = {};
    battles.start(std::move(plan));
}

void FriendlyBattles::callOff(UserId user, std::string_view reason) {
    send(user, CMD_BUDDY_BATTLE_INVITE, failure(reason));
}

}  // namespace brannoc::localserver
