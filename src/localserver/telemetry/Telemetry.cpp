#include "localserver/telemetry/Telemetry.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "protocol/Session.h"
#include "protocol/SignIn.h"
#include "protocol/Telemetry.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_BATCH_EVENTS = 8;
constexpr std::size_t MAX_NAME_LENGTH = 128;
constexpr std::size_t MAX_JSON_LENGTH = 16 << 10;
constexpr int KEPT_EVENTS = 20'000;
constexpr int LISTED_EVENTS = 50;

constexpr char TABLES[] = R"(
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY, user INTEGER, event_id TEXT, property TEXT, json TEXT, at INTEGER, UNIQUE (user, event_id));
)";

}  // namespace

Telemetry::Telemetry(Server& server) : Feature(server) {
    db().define(TABLES);
    answer(REQ_TELEMETRY_BATCH, CMD_TELEMETRY_BATCH, &Telemetry::takeBatch);
    handle(REQ_RECORD_EVENT, &Telemetry::recordEvent);
    on(hooks().validationAnswer, [](UserId user, SignInAnswer& answer) {
        answer.telemetry = SignInTelemetry{
            .schema = TELEMETRY_SCHEMA, .accountId = concat("local-", user), .environment = "development"};
    });
    command("events [PROPERTY]", "Lists the latest events that clients have reported.", &Telemetry::listEvents);
}

TypedObject Telemetry::takeBatch(const Request& request) {
    const TelemetryBatch batch = readTelemetryBatchParams(request.params);
    const std::vector<Value>& events = batch.events;
    const bool valid =
        batch.owner == request.user && !events.empty() && events.size() <= MAX_BATCH_EVENTS &&
        std::ranges::all_of(events, [](const Value& event) { return event[TELEMETRY_EVENT_ID].isText(); });
    TelemetryBatchAnswer answer{.batchId = batch.id, .owner = request.user, .success = valid, .permanent = !valid};
    for (const Value& event : events) {
        if (!valid)
            break;
        store(request.user, answer.eventIds.emplace_back(event[TELEMETRY_EVENT_ID].asText()),
              event[TELEMETRY_EVENT_PROPERTY].asText(), toJson(event));
    }
    return telemetryBatchAnswerParams(answer);
}

void Telemetry::recordEvent(const Request& request) {
    const RecordedEvent event = readRecordedEvent(request.params);
    store(request.user, {}, event.property, event.valueJson);
    hooks().eventRecorded(request.user, event.property, tryParseJson(event.valueJson));
}

void Telemetry::store(UserId user, const std::string& eventId, std::string_view property, std::string_view json) {
    db().run("INSERT OR IGNORE INTO events VALUES (NULL, ?, nullif(?, ''), ?, ?, ?)", user,
             cutToLength(eventId, MAX_NAME_LENGTH), cutToLength(property, MAX_NAME_LENGTH),
             cutToLength(json, MAX_JSON_LENGTH), now());
    db().run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", KEPT_EVENTS);
}

std::string Telemetry::listEvents(const Arguments& arguments) {
    const std::string property = arguments.size() > 0 ? arguments.text(0) : "";
    std::string list;
    for (const Row& row :
         db().query("SELECT at, user, property, json FROM events WHERE ? IN ('', property) ORDER BY id DESC LIMIT ?",
                    property, LISTED_EVENTS)) {
        list += concat(isoText(row.int64(0)), " ", row.integer(1), " ", row.text(2), " ", row.text(3), "\n");
    }
    // Clients wrote this, and a terminal obeys control characters.
    std::erase_if(list, [](unsigned char character) { return character < ' ' && character != '\n'; });
    return list;
}

}  // namespace brannoc::localserver
