#pragma once

#include "client/server/model/PassState.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "platform/controls/Button.h"

namespace brannoc {

/// One reward on the pass's road. Its claim button triggers the tile.
class BattlePassTile final : public Button {
public:
    struct Look {
        Extent size;
        /// 1 on a road of full height.
        double artScale = 1;
        CurrencyMaximums maximums;
    };

    BattlePassTile(PassPlace place, Look look);

private:
    void initialize() override;
    void addChoiceOptions(const RewardItem& choice, double height);
    void addChoiceArtwork(const RewardItem& item, Rect cell);
    void addArt(const RewardItem& item, const Rect& area);
    void addClaimButton();

    PassPlace _place;
    Look _look;
};

}  // namespace brannoc
