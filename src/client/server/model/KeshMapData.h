#pragma once

// The territory map's writer's header: `KeshMapTraffic` alone includes it; the rest of the game reads the map through
// `KeshMap.h`.

#include "client/server/model/KeshMap.h"

namespace brannoc {

class KeshMapData final : public KeshMap {
public:
    static KeshMapData& instance();

    // These drop what is older than what is held.
    void setState(LadderSnapshot snapshot);
    /// Only a success with a season.
    void mergeResponse(LadderSnapshot snapshot);
    void applyDeckResponse(WarDeckAnswer answer);
    void reset() { *this = {}; }
    void selectSector(std::string code) { _selectedCode = std::move(code); }
};

}  // namespace brannoc
