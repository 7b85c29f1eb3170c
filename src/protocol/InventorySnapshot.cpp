/*
 * Reads the inventory snapshot from JSON into records and writes the same records back as JSON.
 * `readCarriedInventory` and `readInventoryAnswer` start from an answer's parameters, take the
 * JSON out of them and hand its parts to the document readers; `carriedInventoryDocument` goes the
 * other way and ends in a JSON text. The readers keep "not told" apart from zero or an empty list
 * by means of optionals, and the writers carry that difference on. A field added to a record
 * therefore needs a line in both its reader and its writer.
 */
#include "protocol/InventorySnapshot.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

// A missing field, a text or a fraction gives nothing instead of 0, so a caller can tell an
// unknown revision from revision 0.
std::optional<std::int64_t> readWholeNumber(const Value& field) {
    return field.isInteger() ? std::optional(field.asInt64()) : std::nullopt;
}

SnapshotItem readItem(const Value& item) {
    return {.id = item[ITEM_ID].textOr(""),
            .quantity = readCount(item[ITEM_QUANTITY]),
            .reserved = readCount(item[ITEM_RESERVED]),
            .available = readCount(item[ITEM_AVAILABLE]),
            .usable = item[ITEM_USABLE].asBool()};
}

// An item that is not usable gets an empty `Value` here, not an explicit false.
Value itemDocument(const SnapshotItem& item) {
    return Value::object()
        .set(ITEM_ID, item.id)
        .set(ITEM_QUANTITY, item.quantity)
        .set(ITEM_RESERVED, item.reserved)
        .set(ITEM_AVAILABLE, item.available)
        .set(ITEM_USABLE, item.usable ? Value(true) : Value());
}

// The finish time stays optional, so a chest without one is not taken to have finished at time 0.
InventoryChest readChest(const Value& chest) {
    return {.userChestId = chest[KEY_USER_CHEST_ID].asInt(),
            .slot = chest[LOBBY_CHEST_SLOT].asInt(),
            .chestId = chest[LOBBY_CHEST_ID].asInt(),
            .state = readChestState(chest[LOBBY_CHEST_STATE].textOr("")),
            .lane = WireWord<UnlockLane>::read(chest[LOBBY_CHEST_LANE].textOr("")),
            .queued = chest[CHEST_QUEUED].asBool(),
            .finishAtMs = chest[CHEST_FINISH_AT_MS].optionalInt64(),
            .remainingSeconds = chest[LOBBY_CHEST_REMAINING_SECONDS].asInt(),
            .gemCost = chest[LOBBY_CHEST_GEM_COST].asInt()};
}

// The lane is written from the word that its `WireWord` holds, whereas the state goes out under
// the name of its enum value.
Value chestDocument(const InventoryChest& chest) {
    return Value::object()
        .set(KEY_USER_CHEST_ID, chest.userChestId)
        .set(LOBBY_CHEST_SLOT, chest.slot)
        .set(LOBBY_CHEST_ID, chest.chestId)
        .set(LOBBY_CHEST_STATE, wireName(chest.state))
        .set(LOBBY_CHEST_LANE, std::string(chest.lane.word()))
        .set(CHEST_QUEUED, chest.queued)
        .set(CHEST_FINISH_AT_MS, chest.finishAtMs)
        .set(LOBBY_CHEST_REMAINING_SECONDS, chest.remainingSeconds)
        .set(LOBBY_CHEST_GEM_COST, chest.gemCost);
}

}  // namespace

// All three conditions must hold: a received chest with 3600 seconds left is waiting, the same
// chest with 0 left is not, and the training chest is not, whatever time it shows.
bool InventoryChest::isWaiting() const {
    return state == ChestState::Received && chestId != CHEST_ID_TRAINING && remainingSeconds > 0;
}

bool InventoryChest::isCrewChest() const {
    return lane == UnlockLane::Crew;
}

// Only an explicit false locks the inventory; a document that leaves the field out reads as
// unlocked, as the record's default has it. An empty item list gives an empty vector, which means
// that nothing is held, while a field that is no list gives nothing at all.
InventoryHoldings readInventoryHoldings(const Value& inventory) {
    const Value& items = inventory[INVENTORY_ITEMS];
    return {.format = inventory[INVENTORY_FORMAT].asInt(),
            .revision = readWholeNumber(inventory[INVENTORY_REVISION]),
            .items = items.isArray() ? std::optional(readAll(items, readItem)) : std::nullopt,
            .unlocked = !inventory[INVENTORY_UNLOCKED].isFalse(),
            .wildUnlockLevel = inventory[INVENTORY_WILD_UNLOCK_LEVEL].asInt(),
            .wildRevision = readWholeNumber(inventory[INVENTORY_WILD_REVISION])};
}

InventoryOperationDone readInventoryOperation(const Value& operation) {
    return {.action = fromWireName<InventoryAction>(operation[OPERATION_ACTION].textOr("")),
            .itemSpent = operation[OPERATION_ITEM_SPENT].textOr(""),
            .reason = operation[OPERATION_REASON].textOr(""),
            .userChestId = operation[KEY_USER_CHEST_ID].asInt()};
}

// The holdings are read even when their part is missing, and then take the readers' fallbacks.
// Callers to whom that matters must check for the part first, as `readCarriedInventory` does.
InventorySnapshot readInventorySnapshot(const Value& snapshot) {
    InventorySnapshot read{.inventory = readInventoryHoldings(snapshot[SNAPSHOT_INVENTORY]),
                           .boostsEnabled = snapshot[SNAPSHOT_BOOSTS_ENABLED].optionalBool(),
                           .serverTimeMs = snapshot[SNAPSHOT_SERVER_TIME_MS].optionalInt64()};
    // An empty list sets an empty vector, so "no chests" stays distinct from a snapshot that does
    // not speak of chests.
    if (const Value& chests = snapshot[SNAPSHOT_CHESTS]; chests.isArray())
        read.chests = readAll(chests, readChest);
    if (const Value& shift = snapshot[SNAPSHOT_NIGHT_SHIFT]; !shift.isAbsent())
        read.nightShift = NightShiftState{shift[NIGHT_SHIFT_ACTIVE].asBool(), shift[NIGHT_SHIFT_PENDING].asInts()};
    if (const Value& operation = snapshot[SNAPSHOT_OPERATION]; !operation.isAbsent())
        read.operation = readInventoryOperation(operation);
    // The two balances are filled by position and are both ints, so the order here must follow the
    // fields of `InventoryBalances`: a swap would still compile.
    if (const Value& balances = snapshot[SNAPSHOT_BALANCES]; balances.hasValue())
        read.balances = InventoryBalances{balances[BALANCE_GEM].asInt(), balances[BALANCE_COIN].asInt()};
    return read;
}

// The three parts are found independently. An answer whose data lacks the holdings still sets
// `fromInventory` but gives no snapshot, and holdings under their own key are read whether or not
// a snapshot came too.
CarriedInventory readCarriedInventory(const TypedObject& answer) {
    CarriedInventory read{.fromInventory = answer.has(INVENTORY_DATA)};
    if (answer.has(KEY_PLAYER_INVENTORY))
        read.holdings = readInventoryHoldings(answer.getJson(KEY_PLAYER_INVENTORY));
    // The document is held by value, so it lives for as long as its parts are being read.
    if (const Value data = answer.getJson(INVENTORY_DATA); data.has(SNAPSHOT_INVENTORY))
        read.snapshot = readInventorySnapshot(data);
    return read;
}

TypedObject carriedInventoryDocument(const InventorySnapshot& snapshot) {
    return {{INVENTORY_DATA, toJson(inventorySnapshotDocument(snapshot))}};
}

// The operation is taken straight from the data, without asking for holdings there, so an answer
// can tell what was done even where `readCarriedInventory` gives no snapshot. Its texts are copied
// into the record before the temporary document goes away.
InventoryAnswer readInventoryAnswer(const TypedObject& answer) {
    return {.clientRequestId = answer.getString(KEY_OPERATION_REQUEST_ID),
            .success = answer.getBool(KEY_SUCCESS),
            .reasonCode = readText(answer, KEY_REASON_CODE),
            .operation = readInventoryOperation(answer.getJson(INVENTORY_DATA)[SNAPSHOT_OPERATION])};
}

// Items that are nothing become an empty `Value` and not an empty list, since a list would read
// back as a player who holds no items.
Value inventoryHoldingsDocument(const InventoryHoldings& inventory) {
    return Value::object()
        .set(INVENTORY_FORMAT, inventory.format)
        .set(INVENTORY_REVISION, inventory.revision)
        .set(INVENTORY_ITEMS, inventory.items ? documentsOf(*inventory.items, itemDocument) : Value())
        .set(INVENTORY_UNLOCKED, inventory.unlocked)
        .set(INVENTORY_WILD_UNLOCK_LEVEL, inventory.wildUnlockLevel)
        .set(INVENTORY_WILD_REVISION, inventory.wildRevision);
}

// An unknown action is written as an empty name, which matches no action and so reads back as
// nothing. The word that first arrived is not kept.
Value inventoryOperationDocument(const InventoryOperationDone& operation) {
    return Value::object()
        .set(OPERATION_ACTION, std::string(operation.action ? wireName(*operation.action) : ""))
        .set(KEY_USER_CHEST_ID, operation.userChestId)
        .set(OPERATION_ITEM_SPENT, textUnlessEmpty(operation.itemSpent))
        .set(OPERATION_REASON, textUnlessEmpty(operation.reason));
}

// A part that the record lacks is not set at all, which lets `readInventorySnapshot` leave it
// unset again. The holdings have no such test, because every snapshot record has them.
Value inventorySnapshotDocument(const InventorySnapshot& snapshot) {
    Value document = Value::object().set(SNAPSHOT_INVENTORY, inventoryHoldingsDocument(snapshot.inventory));
    if (snapshot.chests)
        document.set(SNAPSHOT_CHESTS, documentsOf(*snapshot.chests, chestDocument));
    if (snapshot.nightShift) {
        document.set(SNAPSHOT_NIGHT_SHIFT, Value::object()
                                               .set(NIGHT_SHIFT_ACTIVE, snapshot.nightShift->active)
                                               .set(NIGHT_SHIFT_PENDING, snapshot.nightShift->pending));
    }
    // These two are handed over as optionals without a test here, unlike the parts around them
    // that need a document built first.
    document.set(SNAPSHOT_BOOSTS_ENABLED, snapshot.boostsEnabled).set(SNAPSHOT_SERVER_TIME_MS, snapshot.serverTimeMs);
    if (snapshot.operation)
        document.set(SNAPSHOT_OPERATION, inventoryOperationDocument(*snapshot.operation));
    if (snapshot.balances)
        document.set(
            SNAPSHOT_BALANCES,
            Value::object().set(BALANCE_GEM, snapshot.balances->gem).set(BALANCE_COIN, snapshot.balances->coin));
    return document;
}

}  // namespace brannoc
