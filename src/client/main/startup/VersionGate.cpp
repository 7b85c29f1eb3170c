/*
 * Decides from the server's version figures whether this build may go on, and offers the way to
 * the store when it is out of date. The verdict is only returned, so the caller has to act on it
 * and to ask for the alert. The alert's update button works out the store address when it is
 * pressed, opens it and ends the application.
 */
#include "client/main/startup/VersionGate.h"

#include "client/config/BuildConfig.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/LoginResult.h"
#include "client/telemetry/StartupGateEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/general/GateAlert.h"
#include "client/util/Descriptor.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/UrlOpener.h"

namespace brannoc {
namespace {

std::string getUpdateTargetURL() {
    constexpr std::pair<Market, std::string_view> STORE_SCHEMES[] = {
        {Market::Myket, "myket"}, {Market::Cafebazaar, "bazaar"}, {Market::GooglePlay, "market"}};
    for (const auto& [market, scheme] : STORE_SCHEMES) {
        if (!PlatformUtil::isDesktop() && market == BuildConfig::knownMarket()) {
            return concat(scheme, "://details?id=", Descriptor::application().packageID);
        }
    }
    return BuildConfig::settings().marketUrl;
}

void gotoUpdateURL() {
    service<UrlOpener>().open(getUpdateTargetURL());
    exitApp();
}

}  // namespace

VersionVerdict checkAppVersions(const AppVersions& versions) {
    const auto isBelow = [](const std::string& version) {
        // An equal version is not below: a build at 1.5.0 with a required minimum of 1.5.0 is not
        // too old.
        return PlatformUtil::compareVersions(PlatformUtil::appVersion(), version) < 0;
    };
    const bool tooOld = isBelow(versions.minRequiredVersion);
    // Maintenance outranks an old version, in this reason as in the verdict below.
    const char* const reason = versions.underMaintenance ? "maintenance" : tooOld ? "update_required" : "compatible";
    TelemetryManager::instance().emit(
        STARTUP_GATE_EVENT,
        StartupGateEvent{.gate = "version",
                         .result = versions.underMaintenance || tooOld ? GateResult::Blocked : GateResult::Allowed,
                         .reasonCode = reason}
            .document(),
        false);
    if (versions.underMaintenance) {
        return PlatformUtil::isDebugger() ? VersionVerdict::Current : VersionVerdict::Maintenance;
    }
    if (tooOld) {
        return VersionVerdict::UpdateRequired;
    }
    return isBelow(versions.latestVersion) ? VersionVerdict::UpdateOffered : VersionVerdict::Current;
}

void showUpdateAlert(bool required) {
    using TextManager::getString;
    playSound("sfx_gui_cricket_ding");
    const ButtonEntry update{getString("update"), gotoUpdateURL};
    // A required update gives a single button; an optional one adds "later", which has no action
    // of its own.
    if (required) {
        GateAlert::show(getString("update_title"), getString("update_message"), {update});
    } else {
        Alert::show({getString("update_title"), getString("update_message"), {update, {getString("later")}}});
    }
}

}  // namespace brannoc
