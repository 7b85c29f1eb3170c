/*
 * Holds one claim of the social follow's reward in the local store until it is settled.
 * `beginVisit` records it as not ready, and leaving the app makes it ready; `claimNow` records it
 * ready and tries at once. `flush` sends a ready claim while the app is in front and the claim's
 * own account is signed in to its own server. Activation, a credential check, a room join and a
 * timer each call it again.
 */
#include "client/server/traffic/SocialFollowClaim.h"

#include "client/log/GameLog.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"
#include "protocol/ReferralRequests.h"
#include "protocol/Referrals.h"

namespace brannoc {

namespace {

constexpr double RETRY_MS = 10'000;
// The claim in the store
constexpr char STORED_USER_ID[] = "userId";
constexpr char STORED_SERVER_TARGET[] = "serverTarget";
constexpr char STORED_READY[] = "ready";

SocialFollowClaim::Stored readStored(const Value& stored) {
    return {.userId = stored[STORED_USER_ID].asInt(),
            .serverTarget = stored[STORED_SERVER_TARGET].asText(),
            .ready = stored[STORED_READY].isTrue()};
}

Value storedDocument(const SocialFollowClaim::Stored& claim) {
    return Value::object(
        {{STORED_USER_ID, claim.userId}, {STORED_SERVER_TARGET, claim.serverTarget}, {STORED_READY, claim.ready}});
}

}  // namespace

SocialFollowClaim::SocialFollowClaim() {
    // One that was not ready is not taken up: the visit that it began ended with the game.
    if (Stored stored = readStored(LocalStore::readValue(StoreKey::PendingSocialFollow)); stored.ready)
        _claim = std::move(stored);
    listen(Runtime::current(), DEACTIVATE, [this] {
        if (_claim.userId > 0) {
            _inBackground = _claim.ready = true;
            save();
        }
    });
    listen(Runtime::current(), ACTIVATE, [this] {
        _inBackground = false;
        flush();
    });
    listen(hub(), hook::AFTER_CREDENTIALS_VALIDATION, &SocialFollowClaim::flush);
    listen(hub(), hook::AFTER_ROOM_JOIN, &SocialFollowClaim::flush);
    // Only the timer stops; the stored claim waits for the next sign-in or room join.
    listen(hub(), hook::SESSION_ENDING, [this] { _retry.cancel(); });
}

void SocialFollowClaim::beginVisit() {
    _inBackground = false;
    remember(false);
}

void SocialFollowClaim::claimNow() {
    remember(true);
    flush();
}

void SocialFollowClaim::clear() {
    _claim = {};
    save();
}

void SocialFollowClaim::remember(bool ready) {
    _claim = {.userId = loggedInUserID(), .serverTarget = std::string(Hub::serverTargetName()), .ready = ready};
    save();
}

void SocialFollowClaim::save() {
    _retry.cancel();
    // A claim without a user, as `clear` leaves it, is stored as null.
    LocalStore::saveValue(StoreKey::PendingSocialFollow, _claim.userId > 0 ? storedDocument(_claim) : Value(nullptr));
    // Written at once, since an app sent to the background may not come back.
    LocalStore::flushNow();
}

void SocialFollowClaim::flush() {
    const std::optional<int> user = SessionTraffic::instance().authenticatedUserId();
    if (!_claim.ready || _inBackground || !user || *user <= 0 || !Hub::isConnected() ||
        !SessionTraffic::instance().isLoggedIn())
        return;
    // A claim made by user 7 is dropped, not kept for later, when user 9 is signed in or the
    // server target differs.
    if (*user != _claim.userId || _claim.serverTarget != Hub::serverTargetName())
        return clear();
    if (canReachLobby()) {
        _retry.cancel();
        // Set before the send, so that a throw or a missing answer leads to another try in 10
        // seconds. While the lobby is out of reach no new timer is set.
        _retry = after(RETRY_MS, [this] { flush(); });
        try {
            sendToZone(REQ_SHOP_REFERRAL, referralRequestFields({.action = ReferralAction::ClaimSocialFollow}));
        } catch (const std::exception& error) {
            GameLog::print("SOCIAL FOLLOW ::: claim retained for retry", error.what());
        }
    }
}

}  // namespace brannoc
