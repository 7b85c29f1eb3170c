#pragma once

// The player's wild cards, and the journal of the one conversion that may be under way.
// It raises CHANGE whenever the state, the journal or the reason has changed. It takes the answers that carry wild
// cards through the hub's hooks and the traffics', so it is started before the first connection.

#include "battle/config/Rarity.h"
#include "client/util/OperationJournal.h"
#include "platform/core/EventDispatcher.h"
#include "protocol/WildCards.h"

#include <map>

namespace brannoc {

struct CarriedWildCards;
struct InventoryHoldings;
struct PassClaimReceipt;

struct WildConversion {
    std::string cartridgeId;
    int quantity = 0;
};

struct WildConversionResult {
    bool success = false;
    WildConversion request;
    std::optional<WildConversionDone> conversion;
    std::string reason;
};
/// The reasons that the screens tell apart: a conversion's outcome is not known, or its journal could not be stored.
inline constexpr char WILD_RESULT_UNKNOWN[] = "wild_result_unknown";
inline constexpr char WILD_STORAGE_FAILED[] = "wild_storage_failed";

/// Raised for an answer only, not for its absence.
inline constexpr EventType<WildConversionResult> WILD_CARTRIDGE_RESULT{"wildCartridgeResult"};

class WildCartridgeManager final : public EventDispatcher {
public:
    /// Turned to the current account, so do not keep the reference.
    static WildCartridgeManager& instance();
    WildCartridgeManager();

    /// The balances are known.
    bool ready() const { return _state.ready; }
    int balance(battle::Rarity rarity) const;
    /// Of the whole inventory; 0 until it is known.
    int unlockLevel() const { return _state.unlockLevel; }
    bool unlocked() const;
    bool enabled() const { return _state.switchedOn && unlocked(); }

    std::optional<WildConversion> pending() const;
    bool inFlight() const { return _journal.inFlight(); }
    /// The code of the last failure; empty after a success.
    const std::string& reason() const { return _reason; }

    /// The amount must be the one that the rules give.
    void convert(const std::string& cartridgeId, battle::Rarity rarity, int amount);
    /// Sends a pending conversion again, unless it is in flight.
    void retry();

    // The feeds. Each throws InvalidInventory for a state that makes no sense.

    /// With the card list, if the answer has one. False when it is ignored, as one with older balances is.
    bool receiveState(const CarriedWildCards& carried);
    /// The same for an answer whose card list the hub is about to store.
    bool receiveBalances(const CarriedWildCards& carried);
    void receiveUnified(const InventoryHoldings& inventory);
    void receiveBattlePass(const PassClaimReceipt& receipt);
    /// What a challenge's claim carries.
    void receiveChallenge(const WildCardState& wild);

    /// True for a success of the pending conversion.
    bool receiveConversion(const WildConversionAnswer& answer, const CarriedWildCards& carried);
    void connectionLost();

private:
    struct State {
        std::map<battle::Rarity, int> balances;
        std::int64_t revision = 0;
        bool ready = false;
        bool switchedOn = false;
        int unlockLevel = 0;
    };

    /// A card list without balances leaves them unknown.
    bool receiveWild(const WildCardState& wild, bool withCardList);
    bool apply(const WildCardState& wild, bool withCardList);
    void setReason(std::string reason);

    OperationJournal _journal;
    State _state;
    std::string _reason;
};

}  // namespace brannoc
