/*
 * Answers taps on referral and social follow packs with a claim, a form for a referrer's tag, an
 * information alert or a visit. onTap chooses by the pack's kind and standing, and request sends
 * the action and keeps it in _pendingAction for an answer that does not name its own. _inFlight
 * holds off further taps until onResult or a disconnection clears it. Setting a referrer leads
 * straight on to a second request that claims the reward, and a successful claim ends in CLAIMED.
 */
#include "client/ui/menu/screen/shop/ShopReferrals.h"

#include "client/config/BuildConfig.h"
#include "client/lang/TextManager.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/traffic/ShopAnswers.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/ui/menu/screen/shop/SocialFollowVisit.h"
#include "client/util/ShareOrCopy.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/PackListing.h"
#include "protocol/Referrals.h"

namespace brannoc {

namespace {

using Kind = ShopPackage::Kind;
using TextManager::getString;

constexpr int MIN_TAG_LENGTH = 3;
constexpr int MAX_TAG_LENGTH = 24;
constexpr double FIELD_WIDTH = 260;
constexpr double ERROR_SECONDS = 0.9;

// A refusal needs an entry here to have a message of its own.
constexpr std::pair<ReferralRefusal, std::string_view> REFUSAL_TEXTS[] = {
    {ReferralRefusal::MissingUser, "referral_error_missing_user_id"},
    {ReferralRefusal::UnknownAction, "referral_error_unknown_action"},
    {ReferralRefusal::Internal, "referral_error_internal"},
    {ReferralRefusal::InvalidReferrer, "referral_error_invalid_tag"},
    {ReferralRefusal::UserNotFound, "referral_error_user_not_found"},
    {ReferralRefusal::LevelRequired, "referral_error_level_required"},
    {ReferralRefusal::NotFound, "referral_error_referrer_not_found"},
    {ReferralRefusal::Self, "referral_error_self"},
    {ReferralRefusal::SameDevice, "referral_error_same_device"},
    {ReferralRefusal::LockTimeout, "referral_error_lock_timeout"},
    {ReferralRefusal::AlreadySet, "referral_error_already_has_referrer"},
    {ReferralRefusal::DeviceRequired, "referral_error_device_required"},
    {ReferralRefusal::DeviceUsed, "referral_error_device_already_used"},
    {ReferralRefusal::Full, "referral_error_referrer_full"},
    {ReferralRefusal::Database, "referral_error_db"},
    {ReferralRefusal::NoReward, "referral_error_no_reward"},
    {ReferralRefusal::ReferrerMissing, "referral_error_referrer_missing"},
    {ReferralRefusal::AlreadyClaimed, "referral_error_referrer_reward_already_claimed"},
    {ReferralRefusal::NonePending, "referral_error_no_referred_players_to_claim"},
    {ReferralRefusal::MaxClaimed, "referral_error_referred_players_sold_out"},
};

constexpr std::pair<FollowRefusal, std::string_view> FOLLOW_REFUSAL_TEXTS[] = {
    {FollowRefusal::AlreadyClaimed, "social_follow_already_claimed"},
    {FollowRefusal::Unavailable, "social_follow_unavailable"},
    {FollowRefusal::DatabaseError, "social_follow_error"},
};

/// A reason that the game does not know has the generic text.
std::string errorText(const ReferralResult& result) {
    // The referral reasons are searched first, so they win if a result carries both kinds.
    for (const auto& [refusal, key] : REFUSAL_TEXTS) {
        if (refusal == result.refusal)
            return getString(key);
    }
    for (const auto& [refusal, key] : FOLLOW_REFUSAL_TEXTS) {
        if (refusal == result.followRefusal)
            return getString(key);
    }
    return getString("referral_error_generic");
}

InputVerdict validateTag(const std::string& text) {
    const std::string tag = ShopReferrals::normalizeTag(text);
    // The length is that of the normalized tag: "# a b" becomes "AB" and is too short, "#ab1"
    // becomes "AB1" and passes.
    if (utf16Length(tag) < MIN_TAG_LENGTH)
        return {false, getString("referral_error_invalid_tag")};
    // Both sides are normalized, so the player's own tag is recognised with or without its "#" and
    // in either case.
    if (tag == ShopReferrals::normalizeTag(PlayerAccount::playerTag()))
        return {false, getString("referral_error_self")};
    return true;
}

void shareTag(const std::string& tag) {
    std::string text = replaceFirst(getString("referral_share_text"), "###", tag);
    if (const std::string link = BuildConfig::settings().marketUrl; !link.empty())
        text += "\n" + link;
    shareOrCopy(text, getString("referral_share_subject"));
}

void showInformation(const ShopPackage& pack) {
    const ReferralStanding& standing = pack.listing.standing;
    // The tag in the standing goes before the account's, and below, the pack's progress text
    // before the standing's. If both progress texts are empty, the line is left out.
    const std::string tag = standing.playerTag.value_or(PlayerAccount::playerTag());
    std::string message = replaceFirst(getString("referral_info_body"), "###", tag);
    const std::string progress = pack.progressText.empty() ? standing.progressText : pack.progressText;
    if (!progress.empty())
        message += "\n" + replaceFirst(getString("referral_progress"), "###", progress);
    Alert::show({.title = getString("referrals"),
                 .message = message,
                 .buttons = {{getString("referral_share"), [tag] { shareTag(tag); }}, {getString("ok")}}});
}

}  // namespace

std::string ShopReferrals::normalizeTag(std::string_view text) {
    // Trimmed first, so that a leading space does not hide the "#". " #ab 12 " becomes "AB12"; of
    // "##ab" one "#" stays. Decoding lets the erasing below work on whole characters instead of
    // single bytes.
    std::u32string tag = decodeUtf8(trim(toAsciiDigits(text)));
    if (tag.starts_with(U'#'))
        tag.erase(0, 1);
    std::erase_if(tag, isWhiteSpace);
    return toUpper(encodeUtf8(tag));
}

ShopReferrals::ShopReferrals() {
    listen(Hub::events(), SHOP_REFERRAL_RESULT, &ShopReferrals::onResult);
    // The answer may never come after this, and taps would be ignored for good if the flag stayed
    // set.
    listen(Hub::events(), DISCONNECT, [this] {
        _inFlight = false;
        if (_input)
            _input->setConfirmEnabled(true);
    });
}

void ShopReferrals::onDispose() {
    // The panel is a child of the host that was tapped, so it would not go away with this object
    // by itself.
    _input.disposeAndReset();
}

void ShopReferrals::onTap(const ShopPackage& pack, Sprite& host) {
    // This holds back every kind of tap, even one that would merely show information.
    if (_inFlight)
        return;
    if (pack.kind == Kind::SocialFollow) {
        offerSocialFollowVisit(pack.listing.actionUrl);
    } else if (pack.kind == Kind::ReferredPlayers) {
        pack.isClaimable() ? request(ReferralAction::ClaimReferredPlayers) : showInformation(pack);
    } else if (pack.listing.standing.canClaimReferrer) {
        request(ReferralAction::ClaimReferrer);
    } else {
        pack.listing.standing.canSetReferrer ? askForReferrer(host) : showInformation(pack);
    }
}

void ShopReferrals::askForReferrer(Sprite& host) {
    // One form at a time; a second tap leaves the open one as it is.
    if (_input)
        return;
    _input = host.addChild(make<InputPanel>(false, InputPanelConfig{.titleKey = "referral_referrer_title",
                                                                    .promptKey = "referral_referrer_prompt",
                                                                    .descriptionKey = "referral_referrer_desc",
                                                                    .useDefaultWhenEmpty = false,
                                                                    .minLength = MIN_TAG_LENGTH,
                                                                    .maxLength = MAX_TAG_LENGTH,
                                                                    .fieldWidth = FIELD_WIDTH,
                                                                    .validate = validateTag}));
    // Closing the form does not call back a request already sent. If that is refused, onRefusal
    // finds no form and shows a toast.
    listen(*_input, CLOSE, [this] { _input.disposeAndReset(); });
    listen(*_input, SUBMIT, [this](const std::string& text) {
        const std::string tag = normalizeTag(text);
        // Puts the tag into the field in the form in which it is sent.
        _input->setInputText(tag);
        request(ReferralAction::SetReferrer, tag);
    });
}

void ShopReferrals::request(ReferralAction action, std::string_view tag) {
    // Offline there is no answer to wait for, so the flag stays down and the player can tap again.
    _inFlight = Hub::isConnected();
    _pendingAction = action;
    ShopTraffic::instance().requestShopReferral(action, tag);
}

void ShopReferrals::onResult(const ReferralResult& result) {
    // The action named in the answer goes before the remembered one.
    const std::optional<ReferralAction> action = result.action ? result.action : _pendingAction;
    // Both are cleared before the branches, because the follow-up request below sets them anew;
    // cleared afterwards, that request would lose its action and its hold on taps.
    _pendingAction.reset();
    _inFlight = false;
    if (!result.success) {
        onRefusal(result);
    } else if (action == ReferralAction::SetReferrer) {
        // The form goes before the claim is sent, so a refusal of the claim appears as a toast and
        // not as an error about the tag.
        _input.disposeAndReset();
        request(ReferralAction::ClaimReferrer);
    } else if (action == ReferralAction::ClaimReferrer) {
        dispatch(CLAIMED, Kind::Referrer);
    } else {
        // Whatever is not a social follow counts as a claim for referred players here, the other
        // two actions having been dealt with above.
        dispatch(CLAIMED, action == ReferralAction::ClaimSocialFollow ? Kind::SocialFollow : Kind::ReferredPlayers);
    }
}

void ShopReferrals::onRefusal(const ReferralResult& result) {
    if (_input) {
        // The form stays open with its button working, so that the player can correct the tag and
        // try again.
        _input->setConfirmEnabled(true);
        _input->showError(errorText(result));
    } else {
        Toast::show(errorText(result), ERROR_SECONDS);
    }
    // A follow claimed earlier is announced like a fresh claim, after its error text, so that
    // listeners treat the pack as claimed in both cases.
    if (result.followRefusal == FollowRefusal::AlreadyClaimed)
        dispatch(CLAIMED, Kind::SocialFollow);
}

}  // namespace brannoc
