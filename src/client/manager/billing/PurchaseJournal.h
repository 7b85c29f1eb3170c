#pragma once
// What is known of every purchase, kept on disk so that one whose answer was lost is settled rather than bought again.

#include "platform/core/Value.h"
#include "protocol/PackListing.h"
#include "protocol/Purchases.h"
#include "protocol/WireNames.h"

#include <map>
#include <set>

namespace brannoc {

/// The last five are final: only a completion leads out of them.
enum class PurchasePhase {
    Prepare,
    Prepared,
    Start,
    Launched,
    Recovered,
    Abandon,
    Completed,
    Failed,
    Resolution,
    Canceled,
    Expired
};
/// As the journal keeps it.
template <>
struct WireNames<PurchasePhase> {
    static constexpr auto NAMES =
        wireTable<PurchasePhase::Expired>("prepare", "prepared", "start", "launched", "recovered", "abandon",
                                          "completed", "failed", "resolution", "canceled", "expired");
};

struct PurchaseRecord {
    bool isFinal() const { return phase >= PurchasePhase::Completed; }
    bool isInFlight() const { return phase <= PurchasePhase::Start; }

    /// As it was sent; nothing for a purchase that only the server knew.
    std::optional<PurchaseOrder> order;
    PurchasePhase phase = PurchasePhase::Recovered;
    /// The player has accepted the quote.
    bool confirmed = false;
    /// The server may have carried it out, in this attempt or an earlier one.
    bool walletExecutionRequested = false;
    bool abandonRefused = false;
    /// The pack that the player tapped.
    PackListing original = {};
    /// The server's latest word on it.
    std::optional<PurchaseState> purchase;
};

class PurchaseJournal {
public:
    /// The share of one account on one server target.
    struct Scope {
        std::map<std::string, PurchaseRecord> requests;
        /// Completions by event id, until the server has their acknowledgement.
        std::map<std::string, PurchaseCompletion> events;
        /// The ids of all events that were ever presented.
        std::set<std::string> seen;
    };

    static std::string newId();
    static std::string scopeKey();

    /// The current one. Change it in place, then flush.
    Scope& scope();
    /// True only when it is on disk. The changes stay in memory either way.
    bool flush();

private:
    std::map<std::string, Scope> _scopes;
};

}  // namespace brannoc
