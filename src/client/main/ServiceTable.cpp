/*
 * Brings up the client's services in one fixed sequence at the start. The references that the
 * calls return are dropped, since the point is that each service is there before anything else
 * asks for it.
 */
#include "client/main/Main.h"

#include "client/main/ErrorReporter.h"
#include "client/manager/AnalyticsManager.h"
#include "client/manager/BuddyManager.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/manager/SupportManager.h"
#include "client/manager/UsernameModerationManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/manager/missions/MissionManager.h"
#include "client/server/ServerManager.h"
#include "client/ui/prompt/GooglePlayReviewManager.h"
#include "platform/core/Runtime.h"

namespace brannoc {

void startServices() {
    // Analytics goes first, and is the one service here that gets a further call.
    AnalyticsManager::instance().setup();
    GooglePlayReviewManager::instance();
    ParticleEffectsManager::instance();
    // The order matters from here on: a service that takes part in the answers belongs below this
    // line, and the whole function must run before a connection is opened.
    ServerManager::instance();
    // These take part in the traffics' answers, so they listen before the first connection.
    WildCartridgeManager::instance();
    PlayerInventoryManager::instance();
    MonthlyLoyaltyManager::instance();
    MissionManager::instance();
    SupportManager::instance();
    BuddyManager::instance();
    UsernameModerationManager::instance();
    service<ErrorReporter>();
}

}  // namespace brannoc
