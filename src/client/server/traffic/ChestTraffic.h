#pragma once

// The player's chests.

#include "client/server/hub/Traffic.h"
#include "client/server/model/ChestRecord.h"

namespace brannoc {

/// The whole list, which `UserData` holds by then.
inline constexpr EventType<std::vector<ChestRecord>> UPDATE_USER_CHESTS{"UPDATE_USER_CHESTS"};

class ChestTraffic final : public Traffic {
public:
    ChestTraffic();

    void requestUserChests();

private:
    ChestRecord readChest(const TypedObject& record) const;
    void onChests(const TypedObject& params);
};

}  // namespace brannoc
