/*
 * Adds clan details to what Profiles produces, through two of its signals: a player's card gets
 * their clan's identity, if they have one, and a full profile gets the viewer's right to invite
 * them and their donation total.
 */
#include "localserver/clans/ClanProfiles.h"

#include "localserver/clans/ClanAdmissions.h"
#include "localserver/clans/ClanDonations.h"
#include "localserver/profiles/Profiles.h"

namespace brannoc::localserver {

ClanProfiles::ClanProfiles(Server& server) : Feature(server) {
    on(feature<Profiles>().describing, [this](UserId user, PlayerCard& card) {
        if (const Clan* clan = feature<Clans>().clanOf(user))
            card.clan = Clans::identity(*clan);
    });
    on(feature<Profiles>().filling, [this](UserId viewer, UserId user, ProfileRecord& profile) {
        profile.canInviteToClan = feature<ClanAdmissions>().canInvite(viewer, user);
        profile.totalDonations = feature<ClanDonations>().totalGiven(user);
    });
}

}  // namespace brannoc::localserver
