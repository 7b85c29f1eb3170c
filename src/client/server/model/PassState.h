#pragma once

/// A season of the battle pass, as the server has described it. Times are on the server's clock, in milliseconds.

#include "client/server/model/RewardItem.h"
#include "protocol/BattlePass.h"
#include "protocol/Presentation.h"

#include <map>
#include <memory>

namespace brannoc {

struct ChestCatalogTables;
struct PassChestPreview;

/// Where a reward lies on the road. Tiers count from 1.
struct PassPlace {
    auto operator<=>(const PassPlace&) const = default;

    int tier = 0;
    PassTrack track = PassTrack::Free;
    int index = 0;
};

struct PassTier {
    const std::vector<RewardItem>& lane(PassTrack track) const { return track == PassTrack::Free ? free : premium; }

    std::int64_t xp = 0;
    std::vector<RewardItem> free;
    std::vector<RewardItem> premium;
};

/// A reward that is earned and not yet claimed.
struct PassPart {
    std::int64_t id = 0;
    std::int64_t seasonId = 0;
    PassPlace place;
    RewardItem reward;
    /// As it came, to be stored with a claim.
    Value rewardJson;
};

struct PassMission {
    bool operator==(const PassMission&) const = default;

    bool countsWins = false;
    std::int64_t target = 0;
    std::int64_t progress = 0;
    std::int64_t xp = 0;
    bool completed = false;
    std::int64_t releasesAt = 0;
    int releaseDay = 0;
    std::vector<std::string> modes;
};

struct PassProgress {
    std::int64_t earned = 0;
    /// 0 once every tier is earned.
    std::int64_t needed = 0;
};

/// The season and the player's standing in it as the server tells them, and the road, rewards and missions as the
/// views use them.
struct PassState : PassStanding {
    /// Nothing for a state that is incomplete or contradicts itself.
    static std::optional<PassState> read(const Value& state);

    /// Within the tier that is being earned.
    PassProgress progress() const;
    const RewardItem& rewardAt(PassPlace place) const;
    /// The estimated contents of a chest, of its grade if it has one; null when the server has given none.
    const ChestCatalogTables* chestPreview(const RewardItem& chest) const;

    std::vector<PassTier> road;
    std::vector<PassPart> unclaimedRewards;
    PassMission intro;
    std::vector<PassMission> missions;
    Presentation presentation;
};

}  // namespace brannoc
