/*
 * Sends the shop's requests and turns their answers into events. The constructor sets up a route
 * for each kind of answer, which is read into a typed result and published. Purchase and loyalty
 * requests leave only while `SessionTraffic` calls its purchase session ready; the others skip
 * that check. The claim of the social follow's reward is handed to `_socialFollow`, which stores
 * and repeats it, and `receiveReferral` clears it once the server has settled it.
 */
#include "client/server/traffic/ShopTraffic.h"

#include "client/server/model/MvpPiggyBankState.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopAnswers.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/ActionKeys.h"
#include "protocol/Loyalty.h"
#include "protocol/LoyaltyAnswer.h"
#include "protocol/Outcome.h"
#include "protocol/PackListing.h"
#include "protocol/PiggyBank.h"
#include "protocol/Purchases.h"
#include "protocol/ReferralRequests.h"
#include "protocol/Referrals.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

constexpr int PURCHASE_TIMEOUT_MS = 30'000;

ShopUpdate readShop(const TypedObject& params) {
    return {readUserShopAnswer(params)};
}

}  // namespace

ShopTraffic& ShopTraffic::instance() {
    return service<ShopTraffic>();
}

ShopTraffic::ShopTraffic() {
    relay(REQ_USER_SHOP, UPDATE_USER_SHOP, readShop);  // the one answer that keeps its request's name
    route(CMD_MONTHLY_LOYALTY, [this](const TypedObject& params) {
        const LoyaltyAnswer answer = readLoyaltyAnswer(params);
        publish(hook::LOYALTY_ANSWERED, answer);
        publish(MONTHLY_LOYALTY_RESULT, answer);
    });
    route(CMD_MVP_PIGGY_BANK_STATE, &ShopTraffic::receivePiggyBank);
    route(CMD_PURCHASE, [this](const TypedObject& params) { publish(PURCHASE_UPDATE, readPurchaseReply(params)); });
    route(CMD_SHOP_REFERRAL, &ShopTraffic::receiveReferral);
}

void ShopTraffic::requestShopReferral(ReferralAction action, std::string_view referrerPlayerTag) {
    // This claim has to outlast a lost connection or a restart, so it is stored first and sent by
    // `SocialFollowClaim::flush`. The tag plays no part in it.
    if (action == ReferralAction::ClaimSocialFollow)
        return _socialFollow.claimNow();
    // Only naming a referrer sends the device, which the server checks against the referrer's own.
    const bool namesReferrer = action == ReferralAction::SetReferrer;
    sendToZone(
        REQ_SHOP_REFERRAL,
        referralRequestFields({.action = action,
                               .referrerPlayerTag = std::string(referrerPlayerTag),
                               .deviceId = namesReferrer ? std::optional(PlatformUtil::getDeviceId()) : std::nullopt}));
}

void ShopTraffic::receiveReferral(const TypedObject& params) {
    const Outcome outcome = Outcome::read(params);
    ReferralAnswer answer = readReferralAnswer(params);
    // One reason code is looked up in both sets of refusals, so each field is filled only when its
    // own set knows the word.
    const ReferralResult result{.success = outcome.success,
                                .action = answer.action,
                                .refusal = fromWireName<ReferralRefusal>(outcome.reasonCode),
                                .followRefusal = fromWireName<FollowRefusal>(outcome.reasonCode),
                                .grantedGems = answer.grantedGems,
                                .referralState = std::move(answer.standing)};
    // Already claimed and unavailable end the claim just as a success does. After another refusal
    // it stays stored, and its timer sends it again.
    const bool isSettled = result.success || result.followRefusal == FollowRefusal::AlreadyClaimed ||
                           result.followRefusal == FollowRefusal::Unavailable;
    if (result.action == ReferralAction::ClaimSocialFollow && isSettled)
        _socialFollow.clear();
    publish(SHOP_REFERRAL_RESULT, result);
}

void ShopTraffic::requestUserShop() {
    sendToZone(REQ_USER_SHOP);
}

bool ShopTraffic::sendPurchaseAction(const PurchaseRequest& request) {
    if (!SessionTraffic::instance().purchaseSessionReady())
        return false;
    const PurchaseStep step = purchaseStepOf(request);
    TypedObject params = purchaseRequestParams(request, PlatformUtil::getDeviceId());
    // Only these two steps are timed, for 30 seconds, under a name that ends in the step's wire
    // name.
    if (step == PurchaseStep::Prepare || step == PurchaseStep::Start)
        timeRequest(params, concat("purchase_", wireName(step)), PURCHASE_TIMEOUT_MS);
    return sendToZone(REQ_PURCHASE, params);
}

// None of the answers is waited for. Listeners of PURCHASE_PACKAGE_SUCCESS run before the stats,
// shop, bank and chests are even asked for, so they must take what was bought from the event
// itself.
void ShopTraffic::presentPurchaseCompletion(const PurchaseCompletion& completion) {
    CartridgeTraffic::instance().requestUserCartridges();
    publish(PURCHASE_PACKAGE_SUCCESS, PurchasedPackage::read(completion));
    StatsTraffic::instance().requestUserStats();
    requestUserShop();
    requestMvpPiggyBankState();
    ChestTraffic::instance().requestUserChests();
}

void ShopTraffic::requestMvpPiggyBankState() {
    sendToZone(REQ_MVP_PIGGY_BANK_STATE, TypedObject());
}

// An answer without a bank clears the stored one, so hand in only answers that are meant to tell
// of it. The state is stored before the event, so that listeners find the same in `PiggyBankData`.
void ShopTraffic::receivePiggyBank(const TypedObject& params) {
    const std::optional<MvpPiggyBankState> bank = readCarriedPiggyBank(params);
    PiggyBankData::instance().setState(bank);
    publish(MVP_PIGGY_BANK_STATE, bank);
}

bool ShopTraffic::requestMonthlyLoyalty(const LoyaltyRequest& request) {
    // An unready session skips the send, so false covers both cases.
    return SessionTraffic::instance().purchaseSessionReady() &&
           sendToZone(REQ_MONTHLY_LOYALTY, loyaltyRequestFields(request));
}

}  // namespace brannoc
