#pragma once

// What `ShopTraffic` raises of a purchase, apart from its header, which much of the lobby includes.

#include "client/server/traffic/ShopTraffic.h"
#include "protocol/Purchases.h"

namespace brannoc {

/// An answer to a purchase action, or the server's own word on a purchase.
struct PurchaseUpdate {
    /// The action that it answers; nothing for a name that the table lacks.
    std::optional<PurchaseStep> step;
    bool success = false;
    PurchaseAnswer answer;
    /// Of an answer that is not a success.
    PurchaseFailure refusal;
};

}  // namespace brannoc
