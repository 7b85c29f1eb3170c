/*
 * Asks the ad network's extension to load and show interstitial ads and reports their progress as
 * typed events. A load gives back a request id, and its AD_LOADED event brings the ad id that a
 * show needs. Statuses come in through `onStatus`, which picks the event by code and carries the
 * request id along for matching.
 */
#include "client/ext/Tapsell.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {
namespace {

TapsellStatus readStatus(Value payload) {
    TapsellStatus status{.requestId = statusText(payload["requestId"]), .adId = payload["data"]["adId"].asText()};
    status.detail = std::move(payload);
    return status;
}

}  // namespace

Tapsell& Tapsell::instance() {
    return service<Tapsell>();
}

bool Tapsell::initialize() {
    return call("initialize").asBool();
}

std::string Tapsell::requestInterstitialAd(std::string_view zoneId, std::string_view requestId) {
    requireArgument(!trim(zoneId).empty(), "zoneId must not be empty.");
    const std::string id = resolveRequestId(requestId, "load");
    // The id is sent and returned trimmed, so match events against the returned one, not the
    // argument.
    return call("requestInterstitialAd", {trim(zoneId), id}).asBool() ? id : "";
}

std::string Tapsell::showInterstitialAd(std::string_view adId, std::string_view requestId) {
    requireArgument(!trim(adId).empty(), "adId must not be empty.");
    const std::string id = resolveRequestId(requestId, "show");
    return call("showInterstitialAd", {trim(adId), id}).asBool() ? id : "";
}

std::string Tapsell::resolveRequestId(std::string_view supplied, std::string_view operation) {
    // Loads and shows share the counter: a first load without an id gets "interstitial-load-1" and
    // a show after it "interstitial-show-2". A supplied id leaves the counter alone, while a
    // refused call still uses up its number.
    return trim(supplied).empty() ? concat(FORMAT_INTERSTITIAL, "-", operation, "-", ++_requestCounter)
                                  : trim(supplied);
}

void Tapsell::onStatus(const ExtensionStatus& status) {
    using namespace TapsellEvent;
    constexpr std::pair<std::string_view, const EventType<TapsellStatus>*> TYPES[] = {
        {"initialized", &INITIALIZED},    {"adLoaded", &AD_LOADED},   {"adLoadFailed", &AD_LOAD_FAILED},
        {"adImpression", &AD_IMPRESSION}, {"adClicked", &AD_CLICKED}, {"adClosed", &AD_CLOSED},
        {"adShowFailed", &AD_SHOW_FAILED}};
    Value payload = status.level.empty() ? Value::object() : tryParseJson(status.level);
    // Unreadable text is wrapped, so the event still goes out under its code, with both ids "" and
    // the text kept as the error's message.
    if (payload.isAbsent()) {
        payload =
            failedPayload("error", Value::object({{"code", "INVALID_NATIVE_PAYLOAD"}, {"message", status.level}}));
    }
    const auto known =
        std::find_if(std::begin(TYPES), std::end(TYPES), [&](const auto& row) { return row.first == status.code; });
    // A code that is not in the table goes out as ERROR, with its payload read in the same way.
    dispatch(known == std::end(TYPES) ? ERROR : *known->second, readStatus(std::move(payload)));
}

}  // namespace brannoc
