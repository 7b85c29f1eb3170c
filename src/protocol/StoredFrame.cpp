#include "protocol/StoredFrame.h"

#include "protocol/Battle.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {

Value storedStartDocument(const Value& start) {
    Value kept = Value::object();
    for (const char* const key : {KEY_BATTLE_ID,
                                  KEY_PLAYER_IDS,
                                  KEY_PLAYER_TANK_PARTS,
                                  KEY_PLAYER_AIM_ANGLES,
                                  KEY_PLAYER_AIM_POWERS,
                                  KEY_PLAYER_LOCATIONS,
                                  KEY_BATTLE_TEAMS_DATA,
                                  KEY_BATTLE_TERRAIN_DATA,
                                  KEY_SHIELD_COLLISION_VERSION,
                                  KEY_BATTLE_FRIENDLY_FIRE,
                                  KEY_CURRENT_ENERGIES,
                                  KEY_CURRENT_FUELS,
                                  KEY_MAX_FUEL,
                                  KEY_BOT_BEHAVIORS,
                                  KEY_USER_DECKS,
                                  KEY_BATTLE_LEVEL_MIN,
                                  KEY_BATTLE_LEVEL_MAX,
                                  KEY_HAND_SIZE,
                                  KEY_BATTLE_GAME_MODE,
                                  KEY_BATTLE_READY_TIMEOUT,
                                  KEY_BATTLE_READY_REMAINING}) {
        kept.set(key, start[key]);
    }
    return kept;
}

Value storedFrameDocument(StoredFrame frame) {
    return Value::object({{replay::SEQ, frame.seq}, {replay::TURN, frame.turn}, {replay::STATE_NAME, frame.stateName}})
        .set(replay::PAYLOAD, std::move(frame.payload));
}

StoredFrame readStoredFrame(Value frame) {
    const Value& name = frame[replay::STATE_NAME].hasValue() ? frame[replay::STATE_NAME] : frame[KEY_BATTLE_STATE_NAME];
    StoredFrame stored{.seq = frame[replay::SEQ].asInt64(), .stateName = name.asText()};
    Value payload;
    if (frame.has(replay::PAYLOAD))
        payload = std::move(frame.edit(replay::PAYLOAD));
    stored.turn = (frame[replay::TURN].hasValue() ? frame : payload)[replay::TURN].optionalInt();
    stored.payload = std::move(payload);
    return stored;
}

}  // namespace brannoc
