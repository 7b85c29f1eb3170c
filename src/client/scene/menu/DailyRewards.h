#pragma once

/// The daily login rewards: their status, their calendar, and the showing of what a claim has brought.

#include "client/scene/menu/LobbyFeature.h"
#include "client/server/traffic/ProgressTraffic.h"

namespace brannoc {

class RetentionRewardsPanel;

class DailyRewards final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    /// Nothing until this lobby has had an answer.
    const std::optional<RetentionRewards>& status() const { return _status; }
    bool hasRetentionRewardsData() const { return _status.has_value(); }
    bool isDailyRewardClaimable() const { return _status && _status->canClaim; }

    void start() override { requestStatus(); }
    bool isBusy() const override { return _panel != nullptr; }

private:
    void initialize() override;
    void requestStatus();
    void onStatus(const RetentionRewards& status);
    void openPanel();
    void presentPrizes(const std::vector<DailyPrize>& prizes);

    std::optional<RetentionRewards> _status;
    Weak<RetentionRewardsPanel> _panel;
};

}  // namespace brannoc
