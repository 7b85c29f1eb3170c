// The table of features. Each stands below those that its constructor uses, and hears hooks in this order.

#include "localserver/accounts/AccountSettings.h"
#include "localserver/accounts/Moderation.h"
#include "localserver/accounts/Recovery.h"
#include "localserver/accounts/ReviewPrompts.h"
#include "localserver/accounts/SignIn.h"
#include "localserver/battle/BattleCommands.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Surrenders.h"
#include "localserver/challenge/ChallengeBanner.h"
#include "localserver/challenge/ChallengeBoard.h"
#include "localserver/challenge/ChallengeQueue.h"
#include "localserver/challenge/Challenges.h"
#include "localserver/chests/Chests.h"
#include "localserver/clans/ClanAdmissions.h"
#include "localserver/clans/ClanGifts.h"
#include "localserver/clans/ClanManagement.h"
#include "localserver/clans/ClanProfiles.h"
#include "localserver/clans/ResidentClans.h"
#include "localserver/friends/FriendRequests.h"
#include "localserver/friends/FriendlyBattles.h"
#include "localserver/friends/Friends.h"
#include "localserver/friends/Gatherings.h"
#include "localserver/friends/Parties.h"
#include "localserver/inbox/Inbox.h"
#include "localserver/ladder/LadderRequests.h"
#include "localserver/leagues/Leagues.h"
#include "localserver/matchmaking/Attempts.h"
#include "localserver/matchmaking/Matchmaking.h"
#include "localserver/operations/Operations.h"
#include "localserver/pass/BattlePass.h"
#include "localserver/player/Collection.h"
#include "localserver/player/PlayerCommands.h"
#include "localserver/player/Residents.h"
#include "localserver/profiles/Achievements.h"
#include "localserver/profiles/Profiles.h"
#include "localserver/progress/DailyLogin.h"
#include "localserver/progress/GameModes.h"
#include "localserver/progress/Loyalty.h"
#include "localserver/progress/MedalPath.h"
#include "localserver/progress/Missions.h"
#include "localserver/replays/DiagnosticReports.h"
#include "localserver/replays/Replays.h"
#include "localserver/shop/Purchases.h"
#include "localserver/shop/Referrals.h"
#include "localserver/startup/LiveOpsSplash.h"
#include "localserver/startup/Welcome.h"
#include "localserver/support/SupportDesk.h"
#include "localserver/telemetry/Telemetry.h"
#include "localserver/transport/Tunnel.h"
#include "localserver/tutorial/Tutorials.h"

namespace brannoc::localserver {

// Builds the features one by one while the server's constructor holds its transaction open, after
// the base tables exist and before the started hook fires. Each is entered in the table only once
// its own constructor has returned, so a constructor that asks for itself or for a later feature
// makes findFeature throw. Moving a line can therefore stop the server from starting, and it also
// changes the order in which hooks are heard and features destroyed.
void addFeatures(Server& server) {
    server.add<Operations>();
    server.add<Tunnel>();
    server.add<Welcome>();
    server.add<LiveOpsSplash>();
    server.add<Telemetry>();

    // The order binds constructors only: a handler, timer or hook that runs after start-up may ask
    // for features further down, since the whole table stands by then.
    server.add<Accounts>();
    server.add<SignIn>();
    server.add<AccountSettings>();
    server.add<Recovery>();
    server.add<Moderation>();
    server.add<ReviewPrompts>();

    server.add<Players>();
    server.add<Collection>();
    server.add<PlayerCommands>();
    server.add<Residents>();

    // Lookup goes by exact type and takes the first match. A second line for the same type would
    // build another object, whose constructor registers its handlers again, while feature<T>()
    // still gave the first.
    server.add<GameModes>();
    server.add<MedalPath>();
    server.add<Missions>();
    server.add<DailyLogin>();
    server.add<Loyalty>();

    server.add<Surrenders>();
    server.add<Battles>();
    server.add<BattleCommands>();
    server.add<Attempts>();
    server.add<Matchmaking>();
    server.add<Replays>();
    server.add<DiagnosticReports>();
    server.add<ChestLoot>();
    server.add<Inventory>();
    server.add<Chests>();
    // Before those that count a battle's medals, so that they count a lesson's prize too.
    server.add<Tutorials>();

    // A new feature belongs below those its constructor looks up, and above those that must hear a
    // shared hook after it.
    server.add<Profiles>();
    server.add<Achievements>();
    server.add<Leagues>();
    server.add<Friends>();
    server.add<FriendRequests>();
    server.add<Gatherings>();
    server.add<FriendlyBattles>();
    server.add<Parties>();
    server.add<ShopCatalog>();
    server.add<PiggyBanks>();
    server.add<Purchases>();
    server.add<Referrals>();
    server.add<BattlePass>();
    server.add<ChallengeBanner>();
    server.add<Challenges>();
    server.add<ChallengeQueue>();
    server.add<ChallengeBoard>();

    server.add<Inbox>();
    server.add<SupportDesk>();

    server.add<Clans>();
    server.add<ClanAdmissions>();
    server.add<ClanManagement>();
    server.add<ClanChat>();
    server.add<ClanDonations>();
    server.add<ResidentClans>();
    server.add<ClanGifts>();
    server.add<ClanProfiles>();
    server.add<Ladder>();
    server.add<WarBattles>();
    // The last to be built is the first to be destroyed, because the server empties the table from
    // the back. A constructor here may look up any feature above, and its destructor runs while
    // they all still exist.
    server.add<LadderRequests>();
}

}  // namespace brannoc::localserver
