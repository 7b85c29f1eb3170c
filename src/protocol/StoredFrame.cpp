/*
 * Converts stored battles and their frames between structs and documents, and prepares the
 * payloads that such frames hold. The battle's pair works through the frame's pair, item by item.
 * Payloads are moved along rather than copied, so these functions take their argument by value and
 * use it up. The header's numbers are written and read as they stand: `frameCount` is not derived
 * from the list of frames.
 */
#include "protocol/StoredFrame.h"

#include "protocol/Battle.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReplayFormat.h"

#include <cmath>

namespace brannoc {
namespace {

// Infinity equals its own truncation, so the test for a finite number is what keeps it from the
// cast. 7.0 gives 7, while 7.5 differs from its truncation and gives nothing.
std::optional<std::int64_t> wholeNumber(const Value& field) {
    const double number = field.asNumber();
    return std::isfinite(number) && std::trunc(number) == number ? std::optional(static_cast<std::int64_t>(number))
                                                                 : std::nullopt;
}

}  // namespace

Value storedStartDocument(const Value& start) {
    Value kept = Value::object();
    // This list decides what is kept: a key of the start data that is not named here does not
    // reach the stored frame.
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

Value withStateName(Value payload, std::string_view stateName) {
    return std::move(payload.set(KEY_BATTLE_STATE_NAME, stateName));
}

Value withStateSeconds(Value payload, int seconds) {
    return std::move(payload.set(KEY_BATTLE_STATE_TIME, seconds));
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
    // A turn on the frame wins; otherwise the same key is looked up in the payload, so a frame
    // without one whose payload says 4 gives 4. The lookup uses the local `payload`, since the
    // frame's has been moved out, and must come before the next line moves that one away too.
    stored.turn = (frame[replay::TURN].hasValue() ? frame : payload)[replay::TURN].optionalInt();
    stored.payload = std::move(payload);
    return stored;
}

Value storedBattleDocument(StoredBattle battle) {
    Value document = Value::object({{replay::FORMAT, battle.formatVersion},
                                    {replay::BATTLE_ID, battle.battleId},
                                    {replay::FRAME_COUNT, battle.frameCount}});
    Value frames = Value::array();
    for (StoredFrame& frame : battle.frames)
        frames.push(storedFrameDocument(std::move(frame)));
    document.set(replay::FRAMES, std::move(frames));
    if (battle.roomName)
        document.set(replay::ROOM_NAME, std::move(*battle.roomName));
    // Tests whether the flag is held, not its value: false is written too, and only an unset flag
    // leaves the key out.
    if (battle.capturedWithErrors)
        document.set(replay::CAPTURED_WITH_ERRORS, *battle.capturedWithErrors);
    return document;
}

StoredBattle readStoredBattle(Value document) {
    StoredBattle battle{.formatVersion = wholeNumber(document[replay::FORMAT]),
                        .battleId = wholeNumber(document[replay::BATTLE_ID]),
                        .frameCount = wholeNumber(document[replay::FRAME_COUNT]),
                        .roomName = document[replay::ROOM_NAME].optionalText(),
                        .capturedWithErrors = document[replay::CAPTURED_WITH_ERRORS].optionalBool()};
    // Frames are moved out of the document in the list's order; `seq` is read but does not sort
    // them.
    for (Value& frame : document.edit(replay::FRAMES).editItems())
        battle.frames.push_back(readStoredFrame(std::move(frame)));
    return battle;
}

}  // namespace brannoc
