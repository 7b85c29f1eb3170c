#pragma once

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

/// Follows an ad, and invites the player to the shop to be rid of them. It raises SELECT for the shop and CLOSE for
/// later.
class InterstitialRemoveAdsAlert final : public LayoutGroup {
private:
    void initialize() override;
    void addAnimation();
    void addButtons();
};

}  // namespace brannoc
