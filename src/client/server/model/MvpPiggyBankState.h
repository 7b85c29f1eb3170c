#pragma once

// The piggy bank that the player's MVP badges fill, as the client reads it.

#include "protocol/PiggyBank.h"

#include <optional>

namespace brannoc {

class TypedObject;

/// The bank of an answer that carries one.
std::optional<MvpPiggyBankState> readPiggyBank(const TypedObject& params);

}  // namespace brannoc
