/*
 * Keeps telemetry records in a bounded queue and moves each along two independent routes,
 * analytics and the game server, with one flag on the record for each. emit builds, checks and
 * queues a record and offers it to analytics at once; flush retries analytics, removes finished
 * records and sends at most one batch, which acknowledge later settles. A record leaves when both
 * flags are set, or through age or overflow. Once open, the store is updated by flush, acknowledge
 * and checkpoint but not by emit, so a new record does not outlive the process until one of them
 * has run.
 */
#include "client/telemetry/TelemetryQueue.h"

#include "client/telemetry/ClientErrorEvent.h"
#include "platform/core/Json.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Telemetry.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::size_t LIMIT = 128;
constexpr std::int64_t MAX_AGE_MS = 7 * 24 * 3'600'000;
constexpr std::size_t MAX_RECORD_LENGTH = 8192;

constexpr std::size_t BATCH_SIZE = 8;
constexpr std::int64_t BATCH_TIMEOUT_MS = 15'000;
constexpr int RETRY_UNIT_MS = 5000;
constexpr int MAX_RETRY_MS = 300'000;
constexpr int MAX_COUNTED_FAILURES = 6;

// The store's keys: the records, and the phase that the process was in, with the boot that it was in.
constexpr char STORED_QUEUE[] = "queue";
constexpr char STORED_CHECKPOINT[] = "checkpoint";
constexpr char CHECKPOINT_PHASE[] = "phase";
constexpr char CHECKPOINT_BOOT_ID[] = "boot_id";

constexpr int EQUAL_ERRORS_PER_WINDOW = 3;
constexpr std::int64_t ERROR_WINDOW_MS = 60'000;

/// A sink that is missing or throws has not taken what it was offered.
template <class Sink, class... Arguments>
bool offer(const Sink& sink, const Arguments&... arguments) {
    try {
        return sink && sink(arguments...);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

TelemetryQueue::TelemetryQueue() {
    // Made here and not in open, so that records emitted before open carry the same boot id as
    // later ones.
    _context.bootId = newTelemetryId();
}

void TelemetryQueue::open(TelemetrySetup setup) {
    _setup = std::move(setup);
    _store = &NamedStore::open("bq_telemetry_v2");

    std::vector<TelemetryRecord> earlier;
    for (const Value& stored : _store->data()[STORED_QUEUE].items()) {
        if (auto record = TelemetryRecord::fromStored(stored))
            earlier.push_back(std::move(*record));
    }
    // Earlier records go in front of any emitted before open. That keeps the queue in order of
    // creation, which trim and health rely on when they take the front as the oldest.
    _records.insert(_records.begin(), earlier.begin(), earlier.end());

    // A different boot id means that another process left the checkpoint. The reference points
    // into the store and stays good during emit because emit does not persist; the next persist
    // replaces what it refers to.
    const Value& left = _store->data()[STORED_CHECKPOINT];
    if (left.isObject() && left[CHECKPOINT_BOOT_ID].asText() != _context.bootId) {
        emit("flow_interrupted",
             Value::object({{"phase", left[CHECKPOINT_PHASE]},
                            {"previous_boot_id", left[CHECKPOINT_BOOT_ID]},
                            {"inferred", true}}),
             false);
    }
}

std::string TelemetryQueue::emit(std::string_view name, const Value& data, bool mirror) {
    // Decided once, at creation: a record made without a sender or an owner starts as acknowledged
    // and does not go to the game server, even if a session is attached later.
    const bool forServer = mirror && name != "client_issue" && _context.owner != 0 && hasSender();
    TelemetryRecord record{.eventId = newTelemetryId(),
                           .property = std::string(name),
                           .occurredMs = wallMs(),
                           .context = _context,
                           .data = cleanTelemetryData(data),
                           .analyticsSubmitted = !_setup.firebaseSupported,
                           .databaseAcked = !forServer};
    // Runs before the name and size checks, so an error event that those refuse has still used up
    // one of its kind's places in the window.
    if (name == CLIENT_ERROR_EVENT && exceedsErrorRate(record.data)) {
        ++_suppressed;
        return "";
    }
    if (!isTelemetryName(name) || utf16Length(toJson(record.toStored())) > MAX_RECORD_LENGTH) {
        ++_rejected;
        return "";
    }
    submitToAnalytics(record);
    _records.push_back(record);
    trim();
    return record.eventId;
}

void TelemetryQueue::checkpoint(std::string_view phase) {
    _checkpoint = phase;
    persist();
}

void TelemetryQueue::setSender(std::function<bool(const std::string&)> sender) {
    _sender = std::move(sender);
    // The forgotten batch's records are still unacknowledged, so a later batch can carry them
    // again under the same event ids. The failure count and retry time are kept.
    _inFlight.reset();
}

void TelemetryQueue::flush() {
    trim();
    for (TelemetryRecord& record : _records)
        submitToAnalytics(record);
    applyIdentity();
    std::erase_if(_records,
                  [](const TelemetryRecord& record) { return record.analyticsSubmitted && record.databaseAcked; });

    // backOff moves _retryAt ahead, so a batch that times out here is not sent again in the same
    // flush. A late answer to it no longer matches a batch in flight and is ignored.
    if (_inFlight && uptimeMs() - _inFlight->sentAt > BATCH_TIMEOUT_MS)
        backOff();
    if (!_inFlight && hasSender() && _context.owner != 0 && uptimeMs() >= _retryAt)
        sendBatch();
    persist();
}

void TelemetryQueue::acknowledge(const TelemetryBatchAnswer& answer) {
    if (!_inFlight || answer.batchId != _inFlight->id || answer.owner != _context.owner)
        return;

    if (answer.success) {
        // Settles only the ids that the answer names. The rest of the batch stays pending and can
        // go out with the next flush, as _retryAt is cleared below.
        markAcknowledged(answer.eventIds);
        _inFlight.reset();
        _failures = 0;
        _retryAt = 0;
    } else {
        // A permanent refusal marks the batch's records as acknowledged so that they are not sent
        // again. This has to come before backOff, which clears _inFlight and the ids in it.
        if (answer.permanent)
            _rejected += markAcknowledged(_inFlight->eventIds);
        backOff();
    }
    persist();
}

Value TelemetryQueue::health() const {
    // Wall time can be set back between runs, which would make this negative; the result is held
    // at 0 below.
    const std::int64_t oldestAge = _records.empty() ? 0 : wallMs() - _records.front().occurredMs;
    return Value::object(
        {{"dropped_count", _dropped},
         {"rejected_count", _rejected},
         {"suppressed_count", _suppressed},
         {"queue_count", _records.size()},
         {"firebase_supported", _setup.firebaseSupported},
         {"firebase_pending_count", std::ranges::count(_records, false, &TelemetryRecord::analyticsSubmitted)},
         {"database_pending_count", std::ranges::count(_records, false, &TelemetryRecord::databaseAcked)},
         {"oldest_age_ms", std::max<std::int64_t>(0, oldestAge)}});
}

// The window is fixed, not sliding, and shared by all kinds of error: once 60 s have passed, the
// next error clears the counts. Within a window the fourth error of a kind is the first to be
// suppressed.
bool TelemetryQueue::exceedsErrorRate(const Value& data) {
    if (uptimeMs() - _errorWindowStart >= ERROR_WINDOW_MS) {
        _errorCounts.clear();
        _errorWindowStart = uptimeMs();
    }
    return ++_errorCounts[clientErrorKind(data)] > EQUAL_ERRORS_PER_WINDOW;
}

void TelemetryQueue::trim() {
    std::erase_if(_records, [oldest = wallMs() - MAX_AGE_MS](const TelemetryRecord& record) {
        return record.occurredMs < oldest;
    });
    // Overflow takes the oldest records, delivered or not: with 130 queued, two go and _dropped
    // grows by 2. Records removed for their age above are not counted.
    for (; _records.size() > LIMIT; ++_dropped)
        _records.pop_front();
}

bool TelemetryQueue::setIdentity(const std::string& identity) const {
    return offer(_setup.identitySink, identity);
}

// If either sink is missing or refuses, the record stays unsubmitted and the next flush tries
// again.
void TelemetryQueue::submitToAnalytics(TelemetryRecord& record) const {
    // A record is reported under the account that it was made for, which may not be the attached one.
    if (record.analyticsSubmitted || !_setup.sink || !setIdentity(record.context.identity))
        return;
    record.analyticsSubmitted = offer(_setup.sink, record.property, record.toAnalyticsParameters());
    // Puts the current account back even when the sink refused the record, so that later analytics
    // calls are not made under the record's account.
    applyIdentity();
}

bool TelemetryQueue::isOfThisSession(const TelemetryRecord& record) const {
    return record.context.owner == _context.owner && record.context.serverId == _context.serverId;
}

void TelemetryQueue::sendBatch() {
    Batch batch{.id = newTelemetryId(), .sentAt = uptimeMs()};
    TelemetryBatch sent{.id = batch.id, .owner = _context.owner};
    for (const TelemetryRecord& record : _records) {
        // Records of another owner or server are passed over, not removed. They wait for that
        // session to return, or until trim takes them.
        if (sent.events.size() == BATCH_SIZE || record.databaseAcked || !isOfThisSession(record))
            continue;
        sent.events.push_back(record.toRow());
        batch.eventIds.push_back(record.eventId);
    }
    if (sent.events.empty())
        return;

    const std::string body = toJson(telemetryBatchDocument(sent));
    // Set before the sender runs, so that an answer arriving during the call still finds its
    // batch.
    _inFlight = std::move(batch);
    if (!offer(_sender, body))
        backOff();
}

int TelemetryQueue::markAcknowledged(const std::vector<std::string>& eventIds) {
    int marked = 0;
    for (TelemetryRecord& record : _records) {
        if (!isOfThisSession(record) || std::ranges::count(eventIds, record.eventId) == 0)
            continue;
        record.databaseAcked = true;
        ++marked;
    }
    return marked;
}

// The delay doubles with each failure in a row: 10, 20, 40, 80 and 160 s, then 300 s, because the
// sixth shift gives 320 s and is capped. Limiting the count also keeps the shift from overflowing.
void TelemetryQueue::backOff() {
    _inFlight.reset();
    _failures = std::min(_failures + 1, MAX_COUNTED_FAILURES);
    _retryAt = uptimeMs() + std::min(MAX_RETRY_MS, RETRY_UNIT_MS << _failures);
}

void TelemetryQueue::persist() {
    if (!_store)
        return;
    Value queue = Value::array();
    for (const TelemetryRecord& record : _records)
        queue.push(record.toStored());
    // With no phase set this is null, which open does not take for an interrupted run.
    const Value checkpoint =
        _checkpoint.empty() ? Value(nullptr)
                            : Value::object({{CHECKPOINT_PHASE, _checkpoint}, {CHECKPOINT_BOOT_ID, _context.bootId}});
    _store->data().set(STORED_QUEUE, std::move(queue)).set(STORED_CHECKPOINT, checkpoint);
    // Written off the loop: a checkpoint is kept at each step of the start, and the disk's wait would hold each one up.
    // When the disk refuses, the queue lives on in memory.
    _store->flushSoon();
}

}  // namespace brannoc
