#include "client/main/Main.h"

#include "client/main/ErrorReporter.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/manager/TelemetryManager.h"
#include "client/server/ServerManager.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Runtime.h"

namespace brannoc {

void startServices() {
    TelemetryManager::instance().initialize({.version = PlatformUtil::appVersion()});
    ParticleEffectsManager::instance();
    ServerManager::instance();
    service<ErrorReporter>();
}

}  // namespace brannoc
