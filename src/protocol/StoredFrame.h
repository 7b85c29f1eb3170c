#pragma once

// A frame of a stored battle, as the server's record and the client's own file both hold it, through the pair below:
// its place in the order, the turn, the state's name and what the state held, under the room's keys.

#include "platform/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

struct StoredFrame {
    bool operator==(const StoredFrame&) const = default;

    /// From 1, in the order of the battle.
    std::int64_t seq = 0;
    std::optional<int> turn;
    /// A state's wire name, or `replay::INIT_FRAME` for the battle's start data.
    std::string stateName;
    /// For the readers of the room's messages.
    Value payload;
};

/// What the first frame keeps of the battle's start data, each part as it came: the battle and its mode, the players,
/// their tanks, teams, aims and places, the ground and the rules of its shots, the supplies, the bots, the decks, the
/// range of levels, the size of a hand and the countdown.
Value storedStartDocument(const Value& start);

/// A state's payload that names its state, as the room's messages do.
Value withStateName(Value payload, std::string_view stateName);
/// A state's payload that lasts the seconds given, in place of those that the room's heading gave it.
Value withStateSeconds(Value payload, int seconds);

Value storedFrameDocument(StoredFrame frame);
/// Older files name the state under the room's key, and the turn in the payload.
StoredFrame readStoredFrame(Value frame);

/// A stored battle as the server keeps it and sends it, compressed, in chunks: the numbers that its header announces
/// as well, and its frames in the order that the document holds them. The server writes neither the room's name nor
/// the flag of errors, which the reader takes where a document has them.
struct StoredBattle {
    bool operator==(const StoredBattle&) const = default;

    /// Each absent where the document holds no whole number.
    std::optional<std::int64_t> formatVersion;
    std::optional<std::int64_t> battleId;
    std::optional<std::int64_t> frameCount;
    /// Every item of the list, what is no frame reading as one without a place or a state.
    std::vector<StoredFrame> frames;
    std::optional<std::string> roomName;
    std::optional<bool> capturedWithErrors;
};

Value storedBattleDocument(StoredBattle battle);
StoredBattle readStoredBattle(Value document);

}  // namespace brannoc
