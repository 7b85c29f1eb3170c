#pragma once

// Keeps every player's holdings, tells the client of them in snapshots, and carries out the operations that spend
// boosts, gems and wild cards. Rewards name a boost as "boost_<id>".

#include <set>

#include "localserver/chests/Holdings.h"
#include "protocol/Inventory.h"
#include "protocol/InventorySnapshot.h"

namespace brannoc::localserver {

class Inventory final : public Feature {
public:
    explicit Inventory(Server& server);

    // Both bring the holdings up to the present first.
    const Holdings& get(UserId user);
    Holdings& edit(UserId user);

    /// Its holdings alone are the inventory that the player's data carries.
    InventorySnapshot snapshot(UserId user);
    /// The snapshot under "data", to merge into an answer. Empty while the fault `legacy-chests` is on.
    TypedObject envelope(UserId user);

private:
    TypedObject onRequest(const Request& request);
    InventoryOperationDone operate(UserId user, const InventoryRequest& request);
    TypedObject convertWildCards(UserId user, const WildConversionRequest& request);
    std::vector<SnapshotItem> describeItems(UserId user);
    bool isUnlocked(UserId user);
    void grantBoost(UserId user, const std::string& boost, int amount);
    void announceFinishedChests();

    Players& _players = feature<Players>();
    Documents<Holdings> _holdings{db(), "holdings"};
    std::set<UserId> _online;
};

}  // namespace brannoc::localserver
