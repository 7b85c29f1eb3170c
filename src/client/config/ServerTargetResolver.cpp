/*
 * Picks the server target by trying a fixed list of rules, where the first that answers wins.
 * `resolve()` gathers the facts, `decide()` applies the rules to them, and the facts go back with
 * the result for tracing. Nothing is cached here, so a changed setting or login counts from the
 * next call.
 */
#include "client/config/ServerTargetResolver.h"

#include "client/config/BuildConfig.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc::ServerTargetResolver {
namespace {

using enum ServerTarget;

constexpr int REGIONAL_TIMEZONE_OFFSET_MINUTES = -210;

// Local passes on a debugger build or with its switch, but Test needs its switch even on a
// debugger build. An empty target equals neither and comes back empty.
std::optional<ServerTarget> ifAllowed(std::optional<ServerTarget> target) {
    const BuildConfig::Settings build = BuildConfig::settings();
    if (target == Local && !PlatformUtil::isDebugger() && !build.allowLocalServerTarget)
        return std::nullopt;
    if (target == Test && !build.allowTestServerTarget)
        return std::nullopt;
    return target;
}

std::optional<ServerTarget> overriddenTarget() {
    return ifAllowed(parseServerTarget(BuildConfig::settings().serverTargetOverride));
}

std::optional<ServerTarget> savedTarget() {
    if (!PlatformUtil::isDebugger())
        return std::nullopt;
    const std::optional<ServerTarget> saved = ifAllowed(Save::readSelectedServerTarget());
    // A saved target without login data is dropped if there is login data elsewhere, and the later
    // rules decide. With no login data at all it stands.
    return saved && (Save::hasAuthDataForServerTarget(*saved) || !Save::hasAnyAuthData()) ? saved : std::nullopt;
}

std::pair<ServerTarget, std::string_view> decide(const ServerTargetChoice& facts) {
    if (const auto target = overriddenTarget())
        return {*target, "override"};
    if (const auto target = savedTarget())
        return {*target, "saved"};
    if (isRegionalMarket(fromWireName<Market>(facts.market)))
        return {Regional, "market"};
    // Only a device at exactly -210 reaches the login rules below: one at 0 goes to Global even
    // with a Regional login.
    if (facts.timezoneOffset != REGIONAL_TIMEZONE_OFFSET_MINUTES)
        return {Global, "timezone"};
    // Tested before Global, so a device with both logins goes to Regional.
    if (facts.hasServer1Auth)
        return {Regional, Save::hasFlatAuthData() ? "flat_auth" : "account"};
    if (facts.hasServer2Auth)
        return {Global, "account"};
    return {Regional, "timezone"};
}

}  // namespace

ServerTargetChoice resolve() {
    const std::string market = toLower(BuildConfig::market());
    ServerTargetChoice choice{.market = market.empty() ? "unknown" : market,
                              .timezoneOffset = device().timeZoneOffsetMinutes,
                              .hasServer1Auth = Save::hasAuthDataForServerTarget(Regional),
                              .hasServer2Auth = Save::hasAuthDataForServerTarget(Global)};
    std::tie(choice.target, choice.source) = decide(choice);
    return choice;
}

bool hasActiveOverride() {
    return overriddenTarget().has_value();
}

std::vector<ServerTarget> getAllowedTargets() {
    if (PlatformUtil::isDebugger())
        return {Regional, Global, Local};
    return {resolve().target};
}

ServerTarget getAlternateTarget(ServerTarget target) {
    const std::vector<ServerTarget> allowed = getAllowedTargets();
    // With Regional, Global and Local allowed, Global at index 1 gives 2, which is Local; Local
    // gives 3, past the end, so the first is taken. A target not in the list also ends up at the
    // first.
    const auto next = std::ranges::find(allowed, target) - allowed.begin() + 1;
    return next < std::ssize(allowed) ? allowed[next] : allowed.front();
}

std::string_view getTargetLabel(ServerTarget target) {
    switch (target) {
        // The label "Local" belongs to Regional; the Local target is shown as "Development".
        case Regional: return "Local";
        case Local: return "Development";
        case Test: return "Test";
        default: return "Global";
    }
}

}  // namespace brannoc::ServerTargetResolver
