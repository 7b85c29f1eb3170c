/*
 * Picks the dock's badge from the held snapshot and requests a new one when the season or war
 * window has run out.
 */
#include "client/ui/menu/screen/map/MapWarBadge.h"

#include "client/server/model/KeshMap.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/ClanRecords.h"

namespace brannoc {
namespace {

constexpr std::int64_t REFRESH_MS = 60'000;

}  // namespace

std::string MapWarBadge::operator()() {
    if (PlayerProgress::level() < CLAN_UNLOCK_LEVEL)
        return "";
    const KeshMap& map = keshMap();
    // A missing season is tested first, as the times are read through it.
    const bool isStale = !map.season() || std::min(map.season()->endMs, map.season()->windowEndMs) <= map.serverNowMs();
    if (isStale && uptimeMs() >= _nextRequestMs) {
        // After a request at uptime 5,000 ms, the next waits until 65,000.
        _nextRequestMs = uptimeMs() + REFRESH_MS;
        KeshMapTraffic::instance().requestKeshMapState();
    }
    return map.warWindowActive() ? "map_dock_war_badge" : "";
}

}  // namespace brannoc
