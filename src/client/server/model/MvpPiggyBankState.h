#pragma once

// The piggy bank that the player's MVP badges fill, as the client reads and keeps it.

#include "protocol/PiggyBank.h"

#include <optional>

namespace brannoc {

/// The player's bank as the server last told it. `ShopTraffic` is its one writer, and writes it before it raises the
/// news of it.
class PiggyBankData {
public:
    static PiggyBankData& instance();

    /// Nothing while the server tells of none.
    const std::optional<MvpPiggyBankState>& state() const { return _state; }
    void setState(std::optional<MvpPiggyBankState> state) { _state = std::move(state); }

private:
    std::optional<MvpPiggyBankState> _state;
};

}  // namespace brannoc
