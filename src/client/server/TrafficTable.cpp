// The traffic that must be listening before the first response arrives: one line each.

#include "client/server/ServerManager.h"
#include "client/server/battle/BattleDiagnosticsTraffic.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleStateTraffic.h"
#include "client/server/battle/BattleTraffic.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/BattlePassTraffic.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChallengeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/FriendTraffic.h"
#include "client/server/traffic/InboxTraffic.h"
#include "client/server/traffic/InvitationTraffic.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/server/traffic/ReplayTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/server/traffic/SupportTraffic.h"

namespace brannoc {

// Each call is made for its effect alone: asking for the instance brings the object into being,
// and the result is dropped. `connect` runs this on every attempt, before it creates the client,
// so the list must bear being run again. A traffic left out would start only when other code first
// asked for it, and could miss CLIENT_CREATED or an early response.
void ServerManager::startCollaborators() {
    ResponseRouter::instance();
    // `ServerManager` stops this one's watchdog both on a reset and on a lost connection.
    LivenessWatch::instance();
    // The login state that `Hub::isLoggedIn` reports is kept in `ServerManager`, but set from
    // here.
    SessionTraffic::instance();
    RoomTraffic::instance();
    AccountTraffic::instance();
    BattleStateTraffic::instance();
    BattleTraffic::instance();
    BattleDiagnosticsTraffic::instance();
    BattleEntryTraffic::instance();
    BattlePassTraffic::instance();
    // Callers such as `WeaponCardWait` ask this one for cards and get no return value: the answer
    // comes as UPDATE_USER_CARTRIDGES on the hub.
    CartridgeTraffic::instance();
    ChallengeTraffic::instance();
    ChestTraffic::instance();
    ClanTraffic::instance();
    ClanChatTraffic::instance();
    ClanDonationTraffic::instance();
    CommunityTraffic::instance();
    EmoteTraffic::instance();
    FriendTraffic::instance();
    InboxTraffic::instance();
    InvitationTraffic::instance();
    KeshMapTraffic::instance();
    LoadoutTraffic::instance();
    ProgressTraffic::instance();
    ReplayTraffic::instance();
    ShopTraffic::instance();
    StatsTraffic::instance();
    SupportTraffic::instance();
}

}  // namespace brannoc
