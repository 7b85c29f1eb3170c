#pragma once
/// What the referral packs do: naming who invited the player, claiming the rewards, and sharing the player's own tag.

#include "client/ui/menu/screen/shop/ShopPackage.h"
#include "protocol/Referrals.h"

namespace brannoc {

class InputPanel;
struct ReferralResult;

class ShopReferrals final : public Object {
public:
    /// The reward of this kind of pack has been taken.
    static constexpr EventType<ShopPackage::Kind> CLAIMED{"referralClaimed"};
    /// " #ab c1 " is "ABC1".
    static std::string normalizeTag(std::string_view text);

    ShopReferrals();

    /// An input, if one is needed, is added to the host.
    void onTap(const ShopPackage& pack, Sprite& host);

private:
    void onDispose() override;
    void askForReferrer(Sprite& host);
    void request(ReferralAction action, std::string_view tag = {});
    void onResult(const ReferralResult& result);
    void onRefusal(const ReferralResult& result);

    bool _inFlight = false;
    /// Of the request last sent: it stands in for an answer that does not name its own.
    std::optional<ReferralAction> _pendingAction;
    Weak<InputPanel> _input;
};

}  // namespace brannoc
