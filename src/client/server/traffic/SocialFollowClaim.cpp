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

}  // namespace

SocialFollowClaim::SocialFollowClaim() {
    if (const Value stored = LocalStore::readValue(StoreKey::PendingSocialFollow); stored[STORED_READY].isTrue()) {
        _userId = stored[STORED_USER_ID].asInt();
        _serverTarget = stored[STORED_SERVER_TARGET].asText();
        _ready = true;
    }
    listen(Runtime::current(), DEACTIVATE, [this] {
        if (_userId > 0) {
            _inBackground = _ready = true;
            save();
        }
    });
    listen(Runtime::current(), ACTIVATE, [this] {
        _inBackground = false;
        flush();
    });
    listen(hub(), hook::AFTER_CREDENTIALS_VALIDATION, &SocialFollowClaim::flush);
    listen(hub(), hook::AFTER_ROOM_JOIN, &SocialFollowClaim::flush);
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
    _userId = -1;
    _serverTarget.clear();
    _ready = false;
    save();
}

void SocialFollowClaim::remember(bool ready) {
    _userId = loggedInUserID();
    _serverTarget = Hub::serverTargetName();
    _ready = ready;
    save();
}

void SocialFollowClaim::save() {
    _retry.cancel();
    const Value claim =
        Value::object({{STORED_USER_ID, _userId}, {STORED_SERVER_TARGET, _serverTarget}, {STORED_READY, _ready}});
    LocalStore::saveValue(StoreKey::PendingSocialFollow, _userId > 0 ? claim : Value(nullptr));
    LocalStore::flushNow();
}

void SocialFollowClaim::flush() {
    const std::optional<int> user = SessionTraffic::instance().authenticatedUserId();
    if (!_ready || _inBackground || !user || *user <= 0 || !Hub::isConnected() ||
        !SessionTraffic::instance().isLoggedIn())
        return;
    if (*user != _userId || _serverTarget != Hub::serverTargetName())
        return clear();
    if (canReachLobby()) {
        _retry.cancel();
        _retry = after(RETRY_MS, [this] { flush(); });
        try {
            sendToZone(REQ_SHOP_REFERRAL, referralRequestFields({.action = ReferralAction::ClaimSocialFollow}));
        } catch (const std::exception& error) {
            GameLog::print("SOCIAL FOLLOW ::: claim retained for retry", error.what());
        }
    }
}

}  // namespace brannoc
