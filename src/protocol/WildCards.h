#pragma once

// The wild cards that answers carry beside their own keys (those of Player.h), and what a conversion did, as records:
// read once where they arrive, and written by the server from the same records.

#include "platform/core/Value.h"
#include "protocol/WildBalances.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

/// Each part is present only where the answer has its key.
struct WildCardState {
    bool operator==(const WildCardState&) const = default;

    /// Holds only the rarities whose balance is a whole number, not below 0, that an int holds.
    std::optional<WildBalances> balances;
    /// Of the balances; present only where it is a whole number.
    std::optional<std::int64_t> revision;
    /// The player's level from which cards may be converted.
    std::optional<int> unlockLevel;
    std::optional<bool> conversionEnabled;
};

/// The card as it was when the server converted.
struct WildConversionDone {
    bool operator==(const WildConversionDone&) const = default;

    int quantity = 0;
    int level = 0;
    int cardsBefore = 0;
};

/// The answer to a conversion. The wild cards and the card list that it carries are read as every answer's are.
struct WildConversionAnswer {
    bool operator==(const WildConversionAnswer&) const = default;

    /// The request's, which the server's router echoes, as it writes the success and the reason of a failure.
    std::string clientRequestId;
    bool success = false;
    /// Of a failure; nothing where it names none, and then the conversion may be sent again.
    std::optional<std::string> reasonCode;
    /// Of a success: what was converted.
    std::optional<WildConversionDone> conversion;
};
WildConversionAnswer readWildConversionAnswer(const TypedObject& answer);
/// What was converted, as a JSON text under its key.
TypedObject wildConversionAnswerDocument(const WildConversionDone& conversion);

// Each reads loosely, as a document's fields read.
/// Of an object, or of a JSON text that holds one.
WildBalances readWildBalances(const Value& balances);
/// Of the answer's keys.
WildCardState readWildCardState(const Value& answer);
/// Nothing where it is no object.
std::optional<WildConversionDone> readWildConversion(const Value& conversion);

Value wildBalancesDocument(const WildBalances& balances);
/// The answer's keys, the balances as a JSON text.
Value wildCardStateDocument(const WildCardState& state);
/// The same keys among an answer's typed fields, as the server writes them beside the answer's own and the client
/// reads them back.
TypedObject wildCardStateFields(const WildCardState& state);
WildCardState readWildCardState(const TypedObject& answer);
Value wildConversionDocument(const WildConversionDone& conversion);

}  // namespace brannoc
