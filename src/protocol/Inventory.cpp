/*
 * Turns the records of a chest operation and of a wild card conversion into wire parameters and
 * journal documents, and back. A writer and its reader use the same keys, so a key changed on one
 * side must change on the other. The wire writers put in the request id where the request needs
 * one, while the journal writers leave it out although their readers look for it. The last three
 * functions list the request keys that answers echo and those that tell a true repeat from a
 * different request.
 */
#include "protocol/Inventory.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Chests.h"
#include "protocol/PlayerCards.h"
#include "protocol/Rewards.h"

#include <array>

namespace brannoc {
namespace {

// Journal files already on disk hold this name, so changing it would make the reader miss the slot
// of an operation stored earlier.
constexpr char STORED_SLOT[] = "slot";
constexpr char STORED_CARTRIDGE[] = "cartridgeId";
constexpr char STORED_RARITY[] = "rarity";

}  // namespace

// `boostUse` finds a boost's action by looking its id up among the action names, so the two
// spellings must agree. If either drifts, the build stops here instead of the lookup finding
// nothing at run time.
static_assert(wireName(InventoryAction::ExtraCrew) == BOOST_EXTRA_CREW &&
              wireName(InventoryAction::NightShift) == BOOST_NIGHT_SHIFT &&
              wireName(InventoryAction::MasterKey) == BOOST_MASTER_KEY);

TypedObject inventoryRequest(const InventoryRequest& request) {
    TypedObject params{{KEY_INVENTORY_ACTION, std::string(request.action ? wireName(*request.action) : "")}};
    // An optional without a value also differs from `State`, so a request with an unknown action
    // is written in full, under an empty action name.
    if (request.action != InventoryAction::State) {
        params.merge({{KEY_INVENTORY_VERSION, INVENTORY_VERSION},
                      {KEY_OPERATION_REQUEST_ID, request.clientRequestId},
                      {KEY_USER_CHEST_ID, request.userChestId},
                      {KEY_CHEST_SLOT, request.slot},
                      {KEY_MAX_GEMS, request.maxGems}});
    }
    return params;
}

// The slot falls back to -1, the record's own default, so a missing slot is not taken for slot 0.
// The version has no field in the record and is not read here.
InventoryRequest readInventoryRequest(const TypedObject& params) {
    return {.action = fromWireName<InventoryAction>(params.getString(KEY_INVENTORY_ACTION)),
            .clientRequestId = params.getString(KEY_OPERATION_REQUEST_ID),
            .userChestId = params.getInt(KEY_USER_CHEST_ID),
            .slot = params.getInt(KEY_CHEST_SLOT, -1),
            .maxGems = params.getInt(KEY_MAX_GEMS)};
}

Value storedInventoryOperation(const InventoryRequest& request) {
    return Value::object({{KEY_INVENTORY_ACTION, std::string(request.action ? wireName(*request.action) : "")},
                          {KEY_INVENTORY_VERSION, INVENTORY_VERSION},
                          {KEY_USER_CHEST_ID, request.userChestId},
                          {STORED_SLOT, request.slot},
                          {KEY_MAX_GEMS, request.maxGems}});
}

InventoryRequest readStoredInventoryOperation(const Value& stored) {
    return {.action = fromWireName<InventoryAction>(stored[KEY_INVENTORY_ACTION].asText()),
            .clientRequestId = stored[KEY_OPERATION_REQUEST_ID].asText(),
            .userChestId = stored[KEY_USER_CHEST_ID].asInt(),
            .slot = stored[STORED_SLOT].asInt(),
            .maxGems = stored[KEY_MAX_GEMS].asInt()};
}

Value storedWildConversion(const WildConversionRequest& request, std::string_view rarity) {
    return Value::object({{STORED_CARTRIDGE, request.cartridgeId},
                          {STORED_RARITY, std::string(rarity)},
                          {KEY_WILD_QUANTITY, request.quantity}});
}

WildConversionRequest readStoredWildConversion(const Value& stored) {
    return {.clientRequestId = stored[KEY_OPERATION_REQUEST_ID].asText(),
            .cartridgeId = stored[STORED_CARTRIDGE].asText(),
            .quantity = stored[KEY_WILD_QUANTITY].asInt()};
}

TypedObject wildConversionRequest(const WildConversionRequest& request) {
    return {{KEY_OPERATION_REQUEST_ID, request.clientRequestId},
            {KEY_CARTRIDGE_ID, request.cartridgeId},
            {KEY_WILD_QUANTITY, request.quantity}};
}

WildConversionRequest readWildConversionRequest(const TypedObject& params) {
    return {.clientRequestId = params.getString(KEY_OPERATION_REQUEST_ID),
            .cartridgeId = params.getString(KEY_CARTRIDGE_ID),
            .quantity = params.getInt(KEY_WILD_QUANTITY)};
}

WireKeys inventoryRequestEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{KEY_OPERATION_REQUEST_ID};
    return KEYS;
}

// The gem limit is left out: a repeat that brings 30 for `maxGems` where the first brought 20
// still matches by these keys, but one for another slot does not.
WireKeys inventoryOperationIdentity() {
    static constexpr std::array<std::string_view, 3> KEYS{KEY_INVENTORY_ACTION, KEY_USER_CHEST_ID, KEY_CHEST_SLOT};
    return KEYS;
}

WireKeys wildConversionIdentity() {
    static constexpr std::array<std::string_view, 2> KEYS{KEY_CARTRIDGE_ID, KEY_WILD_QUANTITY};
    return KEYS;
}

}  // namespace brannoc
