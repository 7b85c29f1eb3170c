/*
 * Takes the claim of a loyalty reward from the shop to the server and keeps the reward's shop page
 * in step with the state last accepted. A claim is saved before it is sent; if its outcome stays
 * unknown it is not sent again but asked about with a Get for its month, until a receipt or a
 * definitive answer ends it. States from answers and from the shop both pass through accept(),
 * while onTick() drives time-outs, retries and the end of the offer. At most one request is open
 * at a time.
 */
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"

#include "client/config/ShopConfig.h"
#include "client/manager/loyalty/LoyaltyTexts.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/RewardAmount.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int MAX_REWARD_GEMS = 10'000;

constexpr std::int64_t REQUEST_TIMEOUT_MS = 15'000;
constexpr std::int64_t FIRST_RETRY_MS = 5'000;
constexpr std::int64_t MAX_RETRY_MS = 60'000;
constexpr int MAX_DOUBLINGS = 4;
constexpr std::int64_t SHOP_REFRESH_PAUSE_MS = 1'000;

/// Of a whole number.
bool isRewardAmount(const std::optional<double>& gems) {
    // Both bounds pass. claim() relies on this check before it turns the amount into an int.
    return gems && *gems >= 1 && *gems <= MAX_REWARD_GEMS;
}

bool isHubReady() {
    return SessionTraffic::instance().purchaseSessionReady();
}

bool hasPassed(std::int64_t time) {
    // Zero stands for a time that is not set, so a cleared deadline or retry does not fire.
    return time != 0 && uptimeMs() >= time;
}

}  // namespace

MonthlyLoyaltyManager& MonthlyLoyaltyManager::instance() {
    MonthlyLoyaltyManager& manager = service<MonthlyLoyaltyManager>();
    manager.bindAccount();
    return manager;
}

MonthlyLoyaltyManager::MonthlyLoyaltyManager() {
    EventDispatcher& hub = Hub::events();
    // The handlers go through instance(), which binds the account before anything is read or sent.
    listen(hub, hook::AFTER_USER_STATS, [] { instance().recoverPending(); });
    listen(hub, hook::CLAIMS_ENDING, [] { instance().onConnectionLost(); });
    listen(hub, hook::LOYALTY_ANSWERED, [](const LoyaltyAnswer& answer) { instance().receive(answer); });
    listen(Runtime::current(), ACTIVATE, [] { instance().onForeground(); });
    every(SECOND_MS, [] { instance().onTick(); });
}

void MonthlyLoyaltyManager::bindAccount() {
    // The server is part of the scope, so the same user id on two servers has two records.
    std::string scope = concat(Hub::serverTargetName(), ":", loggedInUserID());
    if (scope != _scope) {
        _scope = std::move(scope);
        _record.reset();
        // This also forgets the open requests, so a late answer for the former account finds no
        // match in receive().
        _account = {};
        _shopActive = false;
    }
}

LoyaltyRecord& MonthlyLoyaltyManager::record() const {
    if (!_record)
        _record = LoyaltyRecord::load(_scope);
    return *_record;
}

void MonthlyLoyaltyManager::activateShop() {
    _shopActive = true;
    const std::optional<std::int64_t>& last = _account.lastShopRefresh;
    // Opening the shop again within a second does not fetch it twice.
    if (isHubReady() && (!last || uptimeMs() - *last >= SHOP_REFRESH_PAUSE_MS)) {
        _account.lastShopRefresh = uptimeMs();
        ShopTraffic::instance().requestUserShop();
    }
    // A waiting claim goes first: only one request may be open, and its outcome decides whether
    // the page is still on offer.
    if (pending()) {
        recoverPending();
    } else {
        requestCurrentState();
    }
}

void MonthlyLoyaltyManager::onForeground() {
    recoverPending();
    if (_shopActive) {
        activateShop();
    }
}

void MonthlyLoyaltyManager::onConnectionLost() {
    // Their answers are no longer awaited, and while any is left neither recoverPending() nor
    // requestCurrentState() would send. A pending claim stays, its outcome being unknown.
    _account.requests.clear();
    if (pending()) {
        setReason(LoyaltyTexts::CHECKING_CLAIM);
    }
    changed();
}

void MonthlyLoyaltyManager::onTick() {
    const auto overdue = [](const auto& entry) { return hasPassed(entry.second.startedAt + REQUEST_TIMEOUT_MS); };
    // A dropped request also means that its answer, should it still come, is ignored by receive().
    if (std::erase_if(_account.requests, overdue) > 0) {
        setReason(pending() ? LoyaltyTexts::CHECKING_CLAIM : LoyaltyTexts::UNAVAILABLE);
        _account.retryAt = uptimeMs() + FIRST_RETRY_MS;
        changed();
    }
    if (hasPassed(_account.deadline)) {
        // Cleared first, so that the expiry is handled once. The state exists here, as accept()
        // sets the deadline only after storing one.
        _account.deadline = 0;
        _account.state->phase = LoyaltyPhase::Expired;
        changed();
        if (_shopActive) {
            ShopTraffic::instance().requestUserShop();
            requestCurrentState();
        }
    }
    if (pending() && hasPassed(_account.retryAt)) {
        // Set before the attempt, as the fallback while nothing answers or the hub is not ready;
        // send() shortens it to 5 seconds if the request cannot go out.
        _account.retryAt = uptimeMs() + MAX_RETRY_MS;
        recoverPending();
    }
}

void MonthlyLoyaltyManager::claim(const PackListing& pack) {
    const LoyaltyPack offered = pack.loyalty ? *pack.loyalty : LoyaltyPack{};
    // The order matters: page() is only filled when there is a state, which the month check then
    // reads.
    if (pending() || !page() || !isHubReady() || offered.rewardMonth != _account.state->rewardMonth ||
        !isRewardAmount(offered.rewardGems)) {
        return;
    }
    record().pending = LoyaltyRecord::Claim{_account.state->rewardMonth, toInt32(*offered.rewardGems)};
    // The claim goes out only once it is on disk, so that a restart can still ask what became of
    // it. If the save fails, the copy in memory is withdrawn too, or it would block further
    // claims.
    if (record().save(_scope)) {
        clearReason();
        send(LoyaltyAction::Claim, record().pending->month);
    } else {
        record().pending.reset();
        setReason(LoyaltyTexts::UNAVAILABLE);
    }
    changed();
}

void MonthlyLoyaltyManager::send(LoyaltyAction action, const std::string& month) {
    // The serial tells apart two requests made in the same millisecond.
    const std::string id = concat("loyalty_", wallMs(), "_", ++_serial);
    // A claim takes its amount from the record, so the pending claim must be set before this call;
    // a Get passes -1.
    const int expectedGems = action == LoyaltyAction::Claim ? record().pending->expectedGems : -1;
    if (ShopTraffic::instance().requestMonthlyLoyalty({action, id, month, expectedGems})) {
        _account.requests[id] = {month, uptimeMs()};
    } else {
        // Only a pending claim makes onTick() look at this time; a failed Get for the current
        // state is not repeated by it.
        _account.retryAt = uptimeMs() + FIRST_RETRY_MS;
    }
}

void MonthlyLoyaltyManager::requestCurrentState() {
    // Before the first state the shop's listing alone is enough to ask; afterwards the state must
    // be enabled as well.
    const bool offered =
        shopConfig() && shopConfig()->monthlyLoyalty.has_value() && (!_account.state || _account.state->isEnable);
    if (offered && !record().accountExcluded && _account.requests.empty() && isHubReady()) {
        send(LoyaltyAction::Get);
    }
}

void MonthlyLoyaltyManager::recoverPending() {
    if (pending() && _account.requests.empty() && isHubReady()) {
        // A Get and not a second Claim: it asks about the month without claiming again.
        send(LoyaltyAction::Get, record().pending->month);
    }
}

void MonthlyLoyaltyManager::receive(const LoyaltyAnswer& answer) {
    // Taking the request out means that a repeated answer with the same id does nothing.
    const auto request = _account.requests.extract(answer.clientRequestId);
    if (!request) {
        return;
    }
    const std::string& month = request.mapped().month;
    const LoyaltyState& state = answer.state;
    // Comes before the receipt, since takeReceipt() and setReason() depend on whether the account
    // is excluded.
    accept(state);

    if (answer.receipt) {
        // A receipt that does not fit the request settles nothing, so a pending claim is asked
        // about again in 5 seconds.
        if (!takeReceipt(*answer.receipt, month)) {
            setReason(LoyaltyTexts::CHECKING_CLAIM);
            _account.retryAt = uptimeMs() + FIRST_RETRY_MS;
            changed();
            return;
        }
    } else if (!month.empty() && answer.definitive) {
        settle(month);
    }
    if (!answer.success) {
        // After settle(), which would clear the reason set here.
        noteRefusal(answer, month);
    }
    if (pending()) {
        setReason(LoyaltyTexts::CHECKING_CLAIM);
        // The pauses are 5, 10, 20, 40 and then 60 seconds: four doublings would give 80, which
        // the maximum cuts. Limiting the doublings keeps the shift small however long the claim
        // waits.
        const int doublings = std::min(MAX_DOUBLINGS, _account.retryCount++);
        _account.retryAt = uptimeMs() + std::min(MAX_RETRY_MS, FIRST_RETRY_MS << doublings);
    }
    changed();

    // The answer was about the claim's month. If that month is over or unavailable, the shop still
    // needs the present offer; an answer to a Get without a month does not ask again, which
    // prevents a loop.
    const bool stateIsCurrent = state.phase != LoyaltyPhase::Unavailable && state.rewardMonth == month;
    if (!month.empty() && !pending() && _shopActive && !stateIsCurrent) {
        requestCurrentState();
    }
}

bool MonthlyLoyaltyManager::takeReceipt(const LoyaltyReceipt& receipt, const std::string& month) {
    if (month.empty() || receipt.rewardMonth != month || !isRewardAmount(receipt.rewardGems) ||
        receipt.claimId.empty()) {
        return false;
    }
    // These changes are in memory only until settle() saves them along with the cleared claim, in
    // one write.
    record().claimedMonths.insert(month);
    record().keep(receipt);
    if (record().accountExcluded) {
        record().markAllPresented();
    }
    settle(month);
    StatsTraffic::instance().requestUserStats();
    return true;
}

void MonthlyLoyaltyManager::settle(const std::string& month) {
    // A claim for another month is left waiting.
    if (pending() && record().pending->month == month) {
        record().pending.reset();
    }
    clearReason();
    _account.retryAt = 0;
    _account.retryCount = 0;
    record().save(_scope);
}

void MonthlyLoyaltyManager::noteRefusal(const LoyaltyAnswer& answer, const std::string& month) {
    const std::string& code = answer.reasonCode;
    const bool disabled = fromWireName<LoyaltyRefusal>(code) == LoyaltyRefusal::Disabled;
    // Being switched off is reported only to someone who asked about a month, not for a routine
    // query.
    setReason(disabled && month.empty() ? "" : LoyaltyTexts::errorKey(code));
    if (disabled) {
        // Sent through accept() like any other state, which takes the page away. It needs a time
        // because isOutdated() drops whatever is not newer.
        accept({.stated = true,
                .isEnable = false,
                .phase = LoyaltyPhase::Disabled,
                .serverTime = answer.serverTime.value_or(wallMs())});
    }
}

void MonthlyLoyaltyManager::accept(const LoyaltyState& offered) {
    const int userID = loggedInUserID();
    // A state without an owner counts as the current user's. Once the account is excluded, only a
    // state that says outright whether it is eligible is taken.
    if (!offered.stated || offered.owner.value_or(userID) != userID ||
        (record().accountExcluded && !offered.accountEligible) || isOutdated(offered)) {
        return;
    }
    _account.state = offered;

    // Silence counts as eligible here, but the check above lets no silent state reach an excluded
    // account, so only an explicit yes lifts the exclusion.
    const bool wasExcluded = std::exchange(record().accountExcluded, !offered.accountEligible.value_or(true));
    if (record().accountExcluded) {
        clearReason();
        record().markAllPresented();
    }
    // The insert reports only a month not yet known, so the same claimed state does not cause
    // another write.
    const bool newlyClaimed = offered.phase == LoyaltyPhase::Claimed && !offered.rewardMonth.empty() &&
                              record().claimedMonths.insert(offered.rewardMonth).second;
    if (wasExcluded || record().accountExcluded || newlyClaimed) {
        record().save(_scope);
    }

    // Measured on the server's clock and counted down on the uptime, so that the device's date does not matter.
    const std::int64_t end = offered.endsAt;
    // With an end at 90,000, a server time of 60,000 and an uptime of 5,000 the deadline is
    // 35,000. An end already past gives the present uptime, which the next tick treats as expired.
    _account.deadline =
        end == 0 || record().accountExcluded ? 0 : uptimeMs() + std::max<std::int64_t>(0, end - offered.serverTime);
}

bool MonthlyLoyaltyManager::isOutdated(const LoyaltyState& offered) const {
    const std::optional<LoyaltyState>& kept = _account.state;
    // An equal server time counts as outdated too. Months are compared as text, which works where
    // they sort by date, as "2026-12" does before "2027-01". An available offer is not taken back
    // by a state that merely does not present one.
    return kept && (offered.serverTime <= kept->serverTime ||
                    (!offered.rewardMonth.empty() && offered.rewardMonth < kept->rewardMonth) ||
                    (kept->phase == LoyaltyPhase::Available && offered.phase == LoyaltyPhase::NotPresented));
}

void MonthlyLoyaltyManager::setReason(std::string reason) {
    _account.reason = record().accountExcluded ? "" : std::move(reason);
}

std::optional<ShopPageListing> MonthlyLoyaltyManager::page() const {
    const std::optional<LoyaltyState>& state = _account.state;
    // A claimed month hides the page even while the state held still calls it available.
    const bool offered = state && state->isEnable && state->phase == LoyaltyPhase::Available &&
                         !record().accountExcluded && !record().claimedMonths.contains(state->rewardMonth) &&
                         !hasPassed(_account.deadline);
    return offered ? state->shopPage : std::nullopt;
}

bool MonthlyLoyaltyManager::notificationsAllowed() const {
    // Here eligibility must be stated; silence is not enough.
    return !record().accountExcluded && _account.state && _account.state->accountEligible.value_or(false);
}

std::optional<int> MonthlyLoyaltyManager::takeNotification() {
    if (!notificationsAllowed()) {
        return std::nullopt;
    }
    for (const auto& [claimId, receipt] : record().receipts) {
        // Marked and saved before it is returned, so that a restart does not announce it twice. If
        // the save fails, the mark is taken back and the receipt waits for a later call. Each call
        // yields one receipt at most.
        if (!record().presented.insert(claimId).second) {
            continue;
        }
        if (record().save(_scope)) {
            return static_cast<int>(receipt.rewardGems.value_or(0));
        }
        record().presented.erase(claimId);
        break;
    }
    return std::nullopt;
}

void MonthlyLoyaltyManager::applyShop() {
    if (!shopConfig() || !shopConfig()->listsPages) {
        return;
    }
    accept(shopConfig()->monthlyLoyalty.value_or(LoyaltyState()));
    placePage();
    if (_shopActive && !pending()) {
        requestCurrentState();
    }
}

void MonthlyLoyaltyManager::placePage() const {
    if (!shopConfig() || !shopConfig()->listsPages) {
        return;
    }
    std::vector<ShopPageListing>& pages = shopConfig()->pages;
    // Removed before it is added, so that repeated calls neither double the page nor leave one
    // that is no longer on offer.
    std::erase_if(pages, [](const ShopPageListing& each) { return each.id == MONTHLY_LOYALTY; });
    if (std::optional<ShopPageListing> current = page()) {
        pages.push_back(std::move(*current));
    }
}

void MonthlyLoyaltyManager::changed() {
    // Before the event, so that listeners find the pages already up to date.
    placePage();
    dispatch(MONTHLY_LOYALTY_CHANGE);
}

}  // namespace brannoc
