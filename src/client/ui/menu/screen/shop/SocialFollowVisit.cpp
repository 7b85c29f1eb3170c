/*
 * Asks the player, then opens the link, trying the messenger's own app first and the general
 * opener second. The visit is begun on the shop's claim before anything opens, cleared again if
 * nothing could open, and claimed at once on desktop. Elsewhere the claim is left pending here
 * once the link has opened.
 */
#include "client/ui/menu/screen/shop/SocialFollowVisit.h"

#include "client/ext/DeviceServices.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/util/PlatformUtil.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/host/UrlOpener.h"

#include <exception>

namespace brannoc {

namespace {

constexpr char RUBIKA_WEB_PREFIX[] = "https://rubika.ir/";
constexpr char RUBIKA_ANDROID_PACKAGE[] = "app.rbmain.a";
constexpr double TOAST_SECONDS = 0.9;

/// Each stage tells what it has to tell; the server keeps an event's fields as they come.
void recordStage(std::string_view stage, const Value& details = nullptr) {
    RecordTraffic::instance().requestRecordEvent(
        "social_follow_launch",
        Value::object({{"stage", stage}, {"details", details}, {"launcherVersion", "rubika-context-v3"}}));
}

// False means that the app did not take the link, whatever the reason, and the caller then falls
// back to the general opener. An exception ends here too, so it cannot skip that fallback.
bool openInMessenger(const std::string& url) {
    const bool isMessengerLink = url.starts_with(RUBIKA_WEB_PREFIX);
    if (!PlatformUtil::isAndroid() || !isMessengerLink) {
        recordStage("skipped", Value::object({{"platform", PlatformUtil::platform()}, {"rubikaUrl", isMessengerLink}}));
        return false;
    }
    try {
        const bool opened = Share::openUrlInApp(url, RUBIKA_ANDROID_PACKAGE);
        recordStage(opened ? "app_opened" : "native_returned_false");
        return opened;
    } catch (const std::exception& error) {
        // The browser still opens the link. Our extensions' errors carry no number.
        GameLog::print("SOCIAL FOLLOW ::: native app launch unavailable");
        recordStage("native_error", Value::object({{"errorId", nullptr}, {"message", error.what()}}));
        return false;
    }
}

void reportFailure() {
    Toast::show(TextManager::getString("social_follow_open_failed"), TOAST_SECONDS);
}

void visit(const std::string& url) {
    SocialFollowClaim& claim = ShopTraffic::instance().socialFollow();
    claim.beginVisit();
    // The second opener runs only if the first returned false, so a link is not opened twice. When
    // both fail, the visit begun above is undone.
    if (!openInMessenger(url) && !service<UrlOpener>().open(url)) {
        claim.clear();
        reportFailure();
    } else if (PlatformUtil::isDesktop()) {
        claim.claimNow();  // a browser opens beside the game there, which never goes to the background
    }
}

}  // namespace

void offerSocialFollowVisit(const std::string& url) {
    if (!url.starts_with("https://"))
        return reportFailure();
    // The link is captured by value, because the button is tapped after this function has
    // returned. Cancelling begins no visit.
    Alert::show({.title = TextManager::getString("social_follow_title"),
                 .message = TextManager::getString("social_follow_prompt"),
                 .buttons = {{TextManager::getString("social_follow_action"), [url] { visit(url); }},
                             {TextManager::getString("cancel")}}});
}

}  // namespace brannoc
