/*
 * Gives the client its build settings from a packaged JSON file, held as one shared, editable
 * document. Getters look values up in it at each call, so a redirect of the server targets affects
 * what is read afterwards and should come before any connection settings are taken. Values that
 * were left unfilled fall back to the defaults of the connection settings.
 */
#include "client/config/BuildConfig.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "platform/net/Http.h"

namespace brannoc::BuildConfig {
namespace {

struct Packaged {
    Value data =
        tryParseJson(tryReadFile(Runtime::current().packagePath("asset/crucial/build_data.json")).value_or(""));
};

void readText(const Value& value, std::string& setting) {
    // A template's "<host>" and a tool's "null" both mean that nobody filled it in.
    const std::string text = value.asText();
    if (!text.empty() && text != "null" && !text.starts_with('<'))
        setting = text;
}

// Zero and negative numbers leave the default as it is, so a port of 0 does not override it.
void readPositive(const Value& value, int& setting) {
    if (value.asInt() > 0)
        setting = value.asInt();
}

}  // namespace

Value& data() {
    return service<Packaged>().data;
}

Settings settings() {
    const Value& build = data();
    return {.marketUrl = build["marketURL"].asText(),
            .storeListingUrl = build["storeListingURL"].asText(),
            .supportChannelUrl = build["supportChannelURL"].asText(),
            .interstitialZoneId = build["interstitialZoneId"].asText(),
            .appMetricaApiKey = build["appMetricaApiKey"].asText(),
            .serverTargetOverride = build["serverTargetOverride"].asText(),
            .allowLocalServerTarget = build["allowLocalServerTarget"].isTrue(),
            .allowTestServerTarget = build["allowTestServerTarget"].isTrue()};
}

// Works on the whole document as text, so it changes every match, in keys as well as values. Both
// arguments go into the JSON as they are and must leave it valid.
void redirectTargets(std::string_view from, std::string_view to) {
    data() = parseJson(replaceAll(toJson(data()), from, to));
}

void redirectTargets(std::string_view fromHost, const HostAndPort& to) {
    // Catches hosts inside URLs, where "//" stands before them. The loop below handles entries
    // that hold the bare host, and only those take the new port.
    redirectTargets(concat("//", fromHost), concat("//", urlHost(to.host)));
    Value& targets = data().edit("serverTargets");
    // Walks a copy, because the entries are edited along the way.
    for (const Value::Member& each : Value(targets).members()) {
        if (each.value["host"].asText() != fromHost)
            continue;
        Value& entry = targets.edit(each.key);
        entry.set("host", to.host);
        if (to.port)
            entry.set("port", *to.port);
    }
}

std::string market() {
    // The market that the device reports wins over the packaged one.
    return device().market.empty() ? data()["market"].asText() : device().market;
}

std::optional<Market> knownMarket() {
    return fromWireName<Market>(toLower(market()));
}

// Look the entry up again after a redirect, which replaces the document it comes from.
const Value& target(ServerTarget target) {
    return data()["serverTargets"][targetName(target)];
}

ConnectionSettings connectionSettings(ServerTarget serverTarget) {
    const Value& entry = target(serverTarget);
    ConnectionSettings settings;
    readText(entry["host"], settings.host);
    readPositive(entry["port"], settings.port);
    readText(entry["zone"], settings.zone);
    readPositive(entry["httpPort"], settings.httpPort);
    readPositive(entry["tunnelPollingMs"], settings.tunnelPollingMs);
    settings.useTunnel = entry["useTunnel"].boolOr(settings.useTunnel);
    // A target's own flag wins even when it is false; the document's general flag counts only
    // where the target has none.
    settings.debug = (entry.has("clientDebug") ? entry : data())["clientDebug"].asBool();
    return settings;
}

}  // namespace brannoc::BuildConfig
