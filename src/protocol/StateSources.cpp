/*
 * Packs a state's world and actions into one document and unpacks them.
 */
#include "protocol/StateSources.h"

#include "protocol/Battle.h"

#include <string_view>

namespace brannoc {

Value stateSourcesDocument(const StateSources& sources) {
    return Value::object({{KEY_BATTLE_SNAPSHOT, sources.world}, {KEY_BATTLE_ACTIONS, sources.actions}});
}

StateSources readStateSources(const Value& message) {
    // Tested for each key separately: with only the actions an object, `world` becomes the whole
    // message.
    const auto part = [&](std::string_view key) { return message[key].isObject() ? message[key] : message; };
    return {part(KEY_BATTLE_SNAPSHOT), part(KEY_BATTLE_ACTIONS)};
}

}  // namespace brannoc
