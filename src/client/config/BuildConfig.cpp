#include "client/config/BuildConfig.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"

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

void readPositive(const Value& value, int& setting) {
    if (value.asInt() > 0)
        setting = value.asInt();
}

}  // namespace

Value& data() {
    return service<Packaged>().data;
}

void redirectTargets(std::string_view fromHost, std::string_view toHost) {
    data() = parseJson(replaceAll(toJson(data()), fromHost, toHost));
}

std::string market() {
    return device().market.empty() ? data()["market"].asText() : device().market;
}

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
    settings.debug = (entry.has("clientDebug") ? entry : data())["clientDebug"].asBool();
    return settings;
}

}  // namespace brannoc::BuildConfig
