#include "client/ui/menu/screen/shop/ShopReferrals.h"

#include "client/lang/TextManager.h"
#include "client/main/BuildConfig.h"
#include "client/manager/UserData.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/ui/menu/screen/shop/SocialFollowVisit.h"
#include "client/util/ShareOrCopy.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

using Kind = ShopPackage::Kind;
using TextManager::getString;

constexpr int MIN_TAG_LENGTH = 3;
constexpr int MAX_TAG_LENGTH = 24;
constexpr double FIELD_WIDTH = 260;
constexpr double ERROR_SECONDS = 0.9;

constexpr std::pair<std::string_view, std::string_view> ERROR_KEYS[] = {
    {"missing_user_id", "referral_error_missing_user_id"},
    {"unknown_action", "referral_error_unknown_action"},
    {"referral_error", "referral_error_internal"},
    {"referral_invalid_referrer", "referral_error_invalid_tag"},
    {"referral_user_not_found", "referral_error_user_not_found"},
    {"referral_level_required", "referral_error_level_required"},
    {"referral_referrer_not_found", "referral_error_referrer_not_found"},
    {"referral_self_not_allowed", "referral_error_self"},
    {"referral_same_device", "referral_error_same_device"},
    {"referral_lock_timeout", "referral_error_lock_timeout"},
    {"referral_referrer_already_set", "referral_error_already_has_referrer"},
    {"referral_device_required", "referral_error_device_required"},
    {"referral_device_already_used", "referral_error_device_already_used"},
    {"referral_referrer_full", "referral_error_referrer_full"},
    {"referral_db_error", "referral_error_db"},
    {"referral_no_reward", "referral_error_no_reward"},
    {"referral_referrer_missing", "referral_error_referrer_missing"},
    {"referral_reward_already_claimed", "referral_error_referrer_reward_already_claimed"},
    {"referral_no_pending_referred_players", "referral_error_no_referred_players_to_claim"},
    {"referral_max_claimed", "referral_error_referred_players_sold_out"},
    {SOCIAL_FOLLOW_ALREADY_CLAIMED, "social_follow_already_claimed"},
    {SOCIAL_FOLLOW_UNAVAILABLE, "social_follow_unavailable"},
    {"social_follow_db_error", "social_follow_error"},
};

std::string errorText(std::string_view reasonCode) {
    for (const auto& [code, key] : ERROR_KEYS) {
        if (code == reasonCode)
            return getString(key);
    }
    return getString("referral_error_generic");
}

InputVerdict validateTag(const std::string& text) {
    const std::string tag = ShopReferrals::normalizeTag(text);
    if (utf16Length(tag) < MIN_TAG_LENGTH)
        return {false, getString("referral_error_invalid_tag")};
    if (tag == ShopReferrals::normalizeTag(UserData::instance().playerTag()))
        return {false, getString("referral_error_self")};
    return true;
}

void shareTag(const std::string& tag) {
    std::string text = replaceFirst(getString("referral_share_text"), "###", tag);
    if (const std::string link = BuildConfig::data()["marketURL"].asText(); !link.empty())
        text += "\n" + link;
    shareOrCopy(text, getString("referral_share_subject"));
}

void showInformation(const ShopPackage& pack) {
    const Value& state = pack.record["state"];
    const std::string tag = state["playerTag"].textOr(UserData::instance().playerTag());
    std::string message = replaceFirst(getString("referral_info_body"), "###", tag);
    const std::string progress =
        pack.progressText.empty() ? state["referredPlayerProgressText"].asText() : pack.progressText;
    if (!progress.empty())
        message += "\n" + replaceFirst(getString("referral_progress"), "###", progress);
    Alert::show({.title = getString("referrals"),
                 .message = message,
                 .buttons = {{getString("referral_share"), [tag] { shareTag(tag); }}, {getString("ok")}}});
}

}  // namespace

std::string ShopReferrals::normalizeTag(std::string_view text) {
    std::u32string tag = decodeUtf8(trim(toAsciiDigits(text)));
    if (tag.starts_with(U'#'))
        tag.erase(0, 1);
    std::erase_if(tag, isWhiteSpace);
    return toUpper(encodeUtf8(tag));
}

ShopReferrals::ShopReferrals() {
    listen(Hub::events(), SHOP_REFERRAL_RESULT, &ShopReferrals::onResult);
    listen(Hub::events(), DISCONNECT, [this] {
        _inFlight = false;
        if (_input)
            _input->setConfirmEnabled(true);
    });
}

void ShopReferrals::onDispose() {
    _input.disposeAndReset();
}

void ShopReferrals::onTap(const ShopPackage& pack, Sprite& host) {
    if (_inFlight)
        return;
    const Value& state = pack.record["state"];
    if (pack.kind == Kind::SocialFollow) {
        offerSocialFollowVisit(pack.record["actionUrl"].asText());
    } else if (pack.kind == Kind::ReferredPlayers) {
        pack.isClaimable() ? request(REFERRAL_ACTION_CLAIM_REFERRED_PLAYERS) : showInformation(pack);
    } else if (state["canClaimReferrer"].isTrue()) {
        request(REFERRAL_ACTION_CLAIM_REFERRER);
    } else {
        state["canSetReferrer"].isFalse() ? showInformation(pack) : askForReferrer(host);
    }
}

void ShopReferrals::askForReferrer(Sprite& host) {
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
    listen(*_input, CLOSE, [this] { _input.disposeAndReset(); });
    listen(*_input, SUBMIT, [this](const std::string& text) {
        const std::string tag = normalizeTag(text);
        _input->setInputText(tag);
        request(REFERRAL_ACTION_SET_REFERRER, tag);
    });
}

void ShopReferrals::request(std::string_view action, std::string_view tag) {
    _inFlight = Hub::isConnected();
    _pendingAction = action;
    ShopTraffic::instance().requestShopReferral(action, tag);
}

void ShopReferrals::onResult(const ReferralResult& result) {
    const std::string action = result.action.empty() ? _pendingAction : result.action;
    _pendingAction.clear();
    _inFlight = false;
    if (!result.success) {
        onRefusal(result);
    } else if (action == REFERRAL_ACTION_SET_REFERRER) {
        _input.disposeAndReset();
        request(REFERRAL_ACTION_CLAIM_REFERRER);
    } else if (action == REFERRAL_ACTION_CLAIM_REFERRER) {
        dispatch(CLAIMED, Kind::Referrer);
    } else {
        dispatch(CLAIMED, action == REFERRAL_ACTION_CLAIM_SOCIAL_FOLLOW ? Kind::SocialFollow : Kind::ReferredPlayers);
    }
}

void ShopReferrals::onRefusal(const ReferralResult& result) {
    if (_input) {
        _input->setConfirmEnabled(true);
        _input->showError(errorText(result.reasonCode));
    } else {
        Toast::show(errorText(result.reasonCode), ERROR_SECONDS);
    }
    if (result.reasonCode == SOCIAL_FOLLOW_ALREADY_CLAIMED)
        dispatch(CLAIMED, Kind::SocialFollow);
}

}  // namespace brannoc
