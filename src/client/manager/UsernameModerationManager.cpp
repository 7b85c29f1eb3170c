/*
 * Sends username reports and tracks them by the target's key through two sets, pending and
 * reported. `requestUsernameReport` marks the key pending before it sends, and `onResult` takes it
 * out again, moving it to the reported set on success. A server block, held as an end time,
 * overrides both sets, and a login clears everything.
 */
#include "client/manager/UsernameModerationManager.h"

#include "client/lang/TextManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr char REASON[] = "offensive_username";
constexpr double SELF_TOAST_SECONDS = 0.75;
constexpr double RESULT_TOAST_SECONDS = 0.9;

bool isSelf(const ReportTarget& target) {
    // Either match is enough, but an unset id or tag never counts as one, so two missing values
    // don't make a target the player.
    return (loggedInUserID() > 0 && loggedInUserID() == target.userID) ||
           (!target.playerTag.empty() && target.playerTag == PlayerAccount::playerTag());
}

}  // namespace

std::string ReportTarget::key() const {
    if (userID > 0)
        return concat("id:", userID);
    return playerTag.empty() ? "" : "tag:" + playerTag;
}

UsernameModerationManager& UsernameModerationManager::instance() {
    return service<UsernameModerationManager>();
}

UsernameModerationManager::UsernameModerationManager() {
    EventDispatcher& hub = Hub::events();
    listen(hub, LOGIN, &UsernameModerationManager::reset);
    // Only the pending keys go, so the players can be reported again. Those already reported stay
    // barred until the next login.
    listen(hub, DISCONNECT, [this] { _pending.clear(); });
    listen(hub, REPORT_USERNAME_RESULT, &UsernameModerationManager::onResult);
    listen(hub, CREDENTIALS_VALIDATION, [this](const CredentialsResult& result) {
        if (result.success)
            updateReportingAvailability(result.account.usernameReportBlockedUntil.value_or(0));
    });
}

bool UsernameModerationManager::isReportingAvailable() const {
    // The end time is compared with the clock on each call, so a block lapses without an event. 0
    // means no block.
    return _reportingBlockedUntil <= wallMs();
}

bool UsernameModerationManager::canReport(const ReportTarget& target) const {
    return isReportingAvailable() && !target.key().empty() && !isSelf(target) && !isReportPending(target) &&
           !isReported(target);
}

bool UsernameModerationManager::requestUsernameReport(const ReportTarget& target) {
    if (!canReport(target)) {
        // The toast appears only for the player's own name. The other refusals are silent.
        if (isReportingAvailable() && isSelf(target))
            Toast::show(TextManager::getString("username_report_self"), SELF_TOAST_SECONDS);
        return false;
    }
    _pending.insert(target.key());
    CommunityTraffic::instance().requestReportUsername({target.userID, target.playerTag, target.username, REASON});
    dispatch(REPORT_STATUS_CHANGED);
    return true;
}

void UsernameModerationManager::reset() {
    _pending.clear();
    _reported.clear();
    _reportingBlockedUntil = 0;
}

void UsernameModerationManager::updateReportingAvailability(std::int64_t blockedUntil) {
    _reportingBlockedUntil = blockedUntil;
    if (!isReportingAvailable())
        _pending.clear();
    dispatch(REPORT_STATUS_CHANGED);
}

void UsernameModerationManager::onResult(const UsernameReportResult& result) {
    // The answer may name its target by id, tag or both, while the pending key was made from just
    // one of them, so both keys are built.
    const std::string idKey = ReportTarget{.userID = result.targetUserId}.key();
    const std::string tagKey = ReportTarget{.playerTag = result.targetPlayerTag}.key();
    const std::string answered = answeredKey(idKey, tagKey);
    _pending.erase(answered);
    if (result.blockedUntil) {
        updateReportingAvailability(*result.blockedUntil);
        // Still blocked: the call above has already cleared the pending keys and raised the event.
        if (!isReportingAvailable())
            return;
    }
    if (result.success) {
        // Both keys are stored, so a later target known only by its tag is also recognised. A
        // missing id or tag adds "", which must go again.
        _reported.insert({answered, idKey, tagKey});
        _reported.erase("");
    }
    Toast::show(
        TextManager::getStringOr(result.messageId, result.success ? "username_report_submitted" : "server_resp_error"),
        RESULT_TOAST_SECONDS);
    dispatch(REPORT_STATUS_CHANGED);
}

std::string UsernameModerationManager::answeredKey(const std::string& idKey, const std::string& tagKey) const {
    // An answer that names nobody can be matched only if a single report is waiting. With two
    // waiting the result is "", and neither is released.
    if (idKey.empty() && tagKey.empty())
        return _pending.size() == 1 ? *_pending.begin() : "";
    return _pending.contains(idKey) ? idKey : tagKey;
}

}  // namespace brannoc
