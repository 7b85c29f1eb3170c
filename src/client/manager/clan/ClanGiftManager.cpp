/*
 * Claims one clan gift at a time and pairs the server's answer with it through a token. A
 * non-empty token is what makes the manager busy; an answer, a failure, a disconnect or another
 * account clears it. Listeners hear of a sent claim and of a disconnect as a change without an
 * outcome, and of an answer or a failure as one with it.
 */
#include "client/manager/clan/ClanGiftManager.h"

#include "client/server/hub/AccountScope.h"
#include "client/server/traffic/BattlePassTraffic.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/BattlePass.h"

#include <stdexcept>

namespace brannoc {

ClanGiftManager& ClanGiftManager::instance() {
    ClanGiftManager& manager = service<ClanGiftManager>();
    manager.bindAccount();
    return manager;
}

ClanGiftManager::ClanGiftManager() {
    listen(Hub::events(), BATTLE_PASS, &ClanGiftManager::onAnswer);
    listen(Hub::events(), DISCONNECT, [this] {
        _token.clear();
        dispatch(CHANGED, std::nullopt);
    });
}

void ClanGiftManager::bindAccount() {
    const std::string scope = accountScope();
    if (std::exchange(_scope, scope) != scope) {
        _token.clear();
        ++_serial;
    }
}

bool ClanGiftManager::claim(const ClanGift& gift) {
    if (busy() || !gift.isClaimable() || gift.purchaseId < 1 || !Hub::isConnected() || !hasAccount())
        return false;
    _purchaseId = gift.purchaseId;
    // Made before sending, as onAnswer() compares against it. The serial rises with each claim, so
    // answers to a forgotten claim no longer match.
    _token = concat("clan_gift_", ++_serial, "_", wallMs());
    bool sent = false;
    try {
        sent = BattlePassTraffic::instance().requestClanGift(_purchaseId, _token);
    } catch (const std::exception&) {
        // A request that cannot be built is not sent.
    }
    if (!sent) {
        fail("");
        return false;
    }
    dispatch(CHANGED, std::nullopt);
    return true;
}

void ClanGiftManager::onAnswer(const PassAnswer& answer) {
    bindAccount();
    if (!busy() || answer.kind != PassAction::ClanGift || answer.token != _token)
        return;
    // Success alone is not enough: the answer must also carry the gift that was asked for.
    if (!answer.success || !answer.clanGift || answer.clanGift->purchaseId != _purchaseId)
        return fail(answer.reason);
    _token.clear();
    ClanChatTraffic::instance().giftClaimed(_purchaseId);
    StatsTraffic::instance().requestUserStats();
    dispatch(CHANGED, ClanGiftOutcome{.success = true, .granted = answer.clanGift->granted});
}

void ClanGiftManager::fail(const std::string& reason) {
    // Cleared before the dispatch, so listeners already find the manager idle and may claim again.
    _token.clear();
    dispatch(CHANGED,
             ClanGiftOutcome{.reason = reason.empty() ? std::string(wireName(PassRefusal::Unavailable)) : reason});
}

}  // namespace brannoc
