/*
 * Schedules and cancels local notifications through the native extension and raises events for
 * those delivered or tapped. `init` must come first: the other requests pass through
 * `callOnceStarted`, which until then gives an absent value without asking the extension.
 */
#include "client/ext/Notifs.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {

Notifs& Notifs::instance() {
    return service<Notifs>();
}

bool Notifs::init() {
    // Set before the call and whatever it answers, so later requests go through even after a
    // refused `init`.
    _started = true;
    return call("init").asBool();
}

void Notifs::schedule(const Notification& notification) {
    const auto orNull = [](const std::optional<std::string>& text) { return text ? Value(*text) : nullptr; };
    // Binds by position, so it must follow the field order of `Notification`; swapping two fields
    // of one type there would still compile.
    const auto& [id, title, body, when, payload, largeIcon, bigPicture] = notification;
    callOnceStarted("schedule", {id, title, body, when, orNull(payload), orNull(largeIcon), orNull(bigPicture)});
}

void Notifs::cancel(int id) {
    callOnceStarted("cancel", {id});
}

bool Notifs::areNotificationsEnabled() {
    return callOnceStarted("areNotificationsEnabled").asBool();
}

bool Notifs::requestPermission() {
    return callOnceStarted("requestPermission").asBool();
}

Value Notifs::callOnceStarted(std::string_view function, std::vector<Value> arguments) {
    return _started ? call(function, std::move(arguments)) : Value();
}

void Notifs::onStatus(const ExtensionStatus& status) {
    const Value detail = status.level.empty() ? Value::object() : tryParseJson(status.level);
    for (const auto* type : {&NOTIF_DELIVERED, &NOTIF_TAPPED}) {
        // A known code with unreadable text does not match here and is raised as EXTENSION_STATUS
        // below.
        if (status.code == type->name && !detail.isAbsent()) {
            dispatch(*type, {detail["id"].asInt(), detail["payload"].optionalText()});
            return;
        }
    }
    dispatch(EXTENSION_STATUS, status);
}

}  // namespace brannoc
