/*
 * Turns a telemetry record into its three outward forms and reads the stored one back. toRow gives
 * the game server's form, toStored adds the queue's own bookkeeping to it, and
 * toAnalyticsParameters gives a flat, size-limited list. Event data pass through
 * cleanTelemetryData before a record is built, which bounds their size and depth and leaves out
 * private fields; the conversions rely on that and do not clean again. Ids and the naming rule for
 * events and fields are defined here too.
 */
#include "client/telemetry/TelemetryRecord.h"

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "protocol/Session.h"
#include "protocol/Telemetry.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 40;
constexpr std::size_t MAX_TEXT_LENGTH = 100;
constexpr std::size_t MAX_ITEMS = 16;
constexpr std::size_t MAX_FIELDS = 48;
constexpr int MAX_DEPTH = 3;
// Ten places go to the context and the record's own ids and time, which leaves 12 for the event's
// data. The longest lists in priorityFields have exactly 12 names, so a longer one would lose its
// tail.
constexpr std::size_t MAX_ANALYTICS_PARAMETERS = 22;

// A record as the game server is sent it, beside its id and property
constexpr char ROW_OCCURRED_MS[] = "occurred_ms";
constexpr char ROW_BOOT_ID[] = "boot_id";
constexpr char ROW_APP_VERSION[] = "app_version";
constexpr char ROW_SERVER_ID[] = "server_id";
constexpr char ROW_ENVIRONMENT[] = "environment";
constexpr char ROW_AUDIENCE[] = "audience";
constexpr char ROW_INSTALL_MARKET[] = "install_market";
constexpr char ROW_UI_LANGUAGE[] = "ui_language";
constexpr char ROW_SCENE[] = "scene";
constexpr char ROW_DATA[] = "data";
// And as the queue keeps it
constexpr char STORED_OWNER[] = "owner";
constexpr char STORED_IDENTITY[] = "identity";
constexpr char STORED_ANALYTICS_SUBMITTED[] = "firebase_submitted";
constexpr char STORED_DATABASE_ACKED[] = "database_acked";

// Matched anywhere within a field's name, so "push_token_count" is left out as well as "token". A
// new field whose name contains one of these words disappears without an error.
constexpr std::string_view PRIVATE_WORDS[] = {"token",   "signature", "password", "email",   "username",  "device_id",
                                              "receipt", "payload",   "stack",    "message", "ip_address"};
constexpr std::string_view HISTOGRAM_FIELDS[] = {"buckets", "lag_buckets", "ack_buckets", "server_buckets"};

bool isAllowedField(std::string_view name) {
    return isTelemetryName(name) &&
           std::ranges::none_of(PRIVATE_WORDS, [&](std::string_view word) { return contains(name, word); });
}

// The data object is at depth 0 and its fields at depth 1. In {a: {b: {c: {d: 1}}}} the value of d
// is at depth 4 and becomes null, while the objects above it stay. NaN and infinity also become
// null, since JSON cannot express them.
Value clean(const Value& value, int depth) {
    if (depth > MAX_DEPTH || !value.hasValue() || (value.isNumber() && !std::isfinite(value.asNumber())))
        return nullptr;
    if (value.isText())
        return cutToLength(value.asText(), MAX_TEXT_LENGTH);
    if (value.isArray()) {
        Value items = Value::array();
        // Items past the sixteenth are cut off without a mark, so a histogram with more buckets
        // would lose its last ones.
        for (std::size_t i = 0; i < std::min(value.size(), MAX_ITEMS); ++i)
            items.push(clean(value[i], depth + 1));
        return items;
    }
    if (!value.isObject())
        return value;
    Value fields = Value::object();
    for (const auto& [name, field] : value.members()) {
        // Refused names do not use up a place: the limit counts the fields kept so far, and the
        // first 48 allowed ones win.
        if (fields.size() < MAX_FIELDS && isAllowedField(name))
            fields.set(name, clean(field, depth + 1));
    }
    return fields;
}

/// The data fields that come first when analytics has no room for all.
std::vector<std::string_view> priorityFields(std::string_view event) {
    if (event == "battle_network_summary") {
        return {"battle_id",   "battle_kind", "window_id",   "duration_ms",   "lag_count",        "lag_sum_ms",
                "lag_buckets", "ack_count",   "ack_buckets", "timeout_count", "disconnect_count", "foreground"};
    }
    if (event == "request_summary") {
        return {"operation", "success_count", "failure_count", "timeout_count", "sample_count",   "sum_ms",
                "max_ms",    "buckets",       "server_count",  "server_sum_ms", "server_buckets", "duration_ms"};
    }
    if (event == "purchase_context") {
        return {"attempt_id", "sku",  "purpose", "gateway", "placement", "account_level",
                "arena",      "coin", "gem",     "value",   "currency",  "price_source"};
    }
    return {"flow_id",   "attempt_id", "request_id", "battle_id",   "phase",
            "operation", "result",     "error_code", "reason_code", "duration_ms"};
}

/// A text or a number; absent for what analytics cannot take.
Value flatten(std::string_view name, const Value& field) {
    // Only the named histogram fields survive as arrays, joined into one text: the items 3, 0 and
    // 1 become "3,0,1". Other arrays, and objects, are absent from analytics but still reach the
    // game server in the row's data.
    if (field.isArray() && std::ranges::count(HISTOGRAM_FIELDS, name) > 0)
        return join(field.asTexts(), ",");
    if (field.isBool())
        return field.asInt();
    return field.isText() || field.isNumber() ? field : Value();
}

}  // namespace

// Gives nothing for an entry without an id or a data object, so that open skips it and keeps the
// rest. Other missing texts become "unknown", but the identity does not, as it would then be
// reported as an account.
std::optional<TelemetryRecord> TelemetryRecord::fromStored(const Value& stored) {
    if (!stored[TELEMETRY_EVENT_ID].asBool() || !stored[ROW_DATA].isObject())
        return std::nullopt;
    const auto text = [&](std::string_view key) { return stored[key].textOr("unknown"); };
    // The context is filled by position, so this list must follow the order of TelemetryContext's
    // members. Most are texts, and swapping two of them would still compile.
    return TelemetryRecord{
        .eventId = text(TELEMETRY_EVENT_ID),
        .property = text(TELEMETRY_EVENT_PROPERTY),
        .occurredMs = stored[ROW_OCCURRED_MS].asInt64(),
        .context = {text(ROW_BOOT_ID), text(ROW_APP_VERSION), stored[STORED_OWNER].asInt(),
                    stored[STORED_IDENTITY].asText(), text(ROW_SERVER_ID), text(ROW_ENVIRONMENT), text(ROW_AUDIENCE),
                    text(ROW_INSTALL_MARKET), text(ROW_UI_LANGUAGE), text(ROW_SCENE)},
        .data = stored[ROW_DATA],
        .analyticsSubmitted = stored[STORED_ANALYTICS_SUBMITTED].asBool(),
        .databaseAcked = stored[STORED_DATABASE_ACKED].asBool(),
    };
}

// The owner, identity and delivery flags are added here and not in toRow, which keeps them out of
// the rows sent to the game server.
Value TelemetryRecord::toStored() const {
    Value stored = toRow();
    stored.set(STORED_OWNER, context.owner)
        .set(STORED_IDENTITY, context.identity.empty() ? Value(nullptr) : Value(context.identity));
    stored.set(STORED_ANALYTICS_SUBMITTED, analyticsSubmitted).set(STORED_DATABASE_ACKED, databaseAcked);
    return stored;
}

// Also the base of the stored form, so renaming a key changes both what the game server receives
// and how records kept by an earlier run are read.
Value TelemetryRecord::toRow() const {
    return Value::object({{TELEMETRY_EVENT_ID, eventId},
                          {TELEMETRY_EVENT_PROPERTY, property},
                          {ROW_OCCURRED_MS, occurredMs},
                          {ROW_BOOT_ID, context.bootId},
                          {ROW_APP_VERSION, context.appVersion},
                          {ROW_SERVER_ID, context.serverId},
                          {ROW_ENVIRONMENT, context.environment},
                          {ROW_AUDIENCE, context.audience},
                          {ROW_INSTALL_MARKET, context.market},
                          {ROW_UI_LANGUAGE, context.language},
                          {ROW_SCENE, context.scene},
                          {ROW_DATA, data}});
}

Value TelemetryRecord::toAnalyticsParameters() const {
    Value parameters = Value::object({{"server_id", context.serverId},
                                      {"environment", context.environment},
                                      {"scene", context.scene},
                                      {"audience", context.audience.empty() ? "unknown" : context.audience}});
    // A name already present is skipped. Event data therefore cannot replace a context value such
    // as "scene", and the last loop below does not repeat the priority fields.
    const auto add = [&](std::string_view name) {
        if (parameters.size() < MAX_ANALYTICS_PARAMETERS && !parameters.has(name))
            parameters.set(name, flatten(name, data[name]));
    };

    // This event gets a short fixed set: the four context values above, the version and these four
    // fields. Its other data are not passed on to analytics.
    if (property == "client_issue") {
        parameters.set("app_version", context.appVersion);
        for (const char* name : {"issue_type", "status", "reason_code", "duration_ms"})
            add(name);
        return parameters;
    }
    parameters.set("analytics_schema", TELEMETRY_SCHEMA).set("event_id", eventId).set("boot_id", context.bootId);
    parameters.set("client_time_ms", occurredMs)
        .set("install_market", context.market)
        .set("ui_language", context.language);
    // Priority fields go first because the limit cuts whatever comes last; the remaining data
    // fields then fill the places left, in their own order.
    for (const std::string_view name : priorityFields(property))
        add(name);
    for (const Value::Member& field : data.members())
        add(field.key);
    return parameters;
}

std::string newTelemetryId() {
    std::string id = secureRandomHex(32);
    // Inserted from the back, so that each dash leaves the positions still to come unchanged. The
    // id then starts with groups of 8, 4, 4 and 4 digits.
    for (const std::size_t position : {20, 16, 12, 8})
        id.insert(position, "-");
    return id;
}

// Applies to event names and, through isAllowedField, to data fields at each depth. "battle_2"
// passes; "2_battle", "Battle" and an empty name do not.
bool isTelemetryName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && name.front() >= 'a' && name.front() <= 'z' &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

// Anything but an object becomes an empty object, because fromStored refuses a record whose data
// are not an object.
Value cleanTelemetryData(const Value& data) {
    return data.isObject() ? clean(data, 0) : Value::object();
}

Value unlessEmpty(std::string_view text) {
    return text.empty() ? Value() : Value(text);
}

}  // namespace brannoc
