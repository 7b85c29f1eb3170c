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

struct PassArchiveEntry {
    std::int64_t seasonId = 0;
    std::int64_t startsAt = 0;
    /// 0 when it has none.
    std::int64_t seasonNumber = 0;
    int earnedTier = 0;
};

struct PassProgress {
    std::int64_t earned = 0;
    /// 0 once every tier is earned.
    std::int64_t needed = 0;
};

struct PassState {
    /// Nothing for a state that is incomplete or contradicts itself.
    static std::optional<PassState> read(const Value& state);

    /// Within the tier that is being earned.
    PassProgress progress() const;
    const RewardItem& rewardAt(PassPlace place) const;
    /// The estimated contents of a chest, of its grade if it has one; null when the server has given none.
    const ChestCatalogTables* chestPreview(const RewardItem& chest) const;

    /// Without it, only `serverTime` and `archive` mean anything.
    bool available = false;
    /// Earning is not paused.
    bool enabled = false;
    std::int64_t serverTime = 0;
    std::vector<PassArchiveEntry> archive;

    std::int64_t seasonId = 0;
    std::int64_t seasonNumber = 0;
    std::int64_t endsAt = 0;
    int minimumLevel = 0;
    bool premium = false;
    bool eligible = false;
    std::int64_t xp = 0;
    std::int64_t totalXp = 0;
    int earnedTier = 0;
    std::vector<PassTier> road;
    std::vector<PassPart> unclaimedRewards;
    PassMission intro;
    std::vector<PassMission> missions;
    Presentation presentation;
    /// By the chest's id (PassChestPreviews.h): kept apart, so that what names the pass need not name the chest's
    /// catalogue.
    std::shared_ptr<const std::map<int, PassChestPreview>> chestPreviews;
    std::optional<PassEarningRules> earningRules;
};

}  // namespace brannoc
