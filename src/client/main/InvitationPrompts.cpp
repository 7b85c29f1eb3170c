/*
 * Listens to the hub for invitations, their results and changes in the battle entry, and answers
 * with prompts, toasts or scene requests. A friendly invitation is asked or refused on the spot,
 * while a ranked party invitation can also wait in a single deferred slot. That slot is tried
 * again when the battle entry is canceled or fails, or when a caller asks for it. Each invitation
 * gets an absolute deadline on arrival, so time spent waiting comes off the time left to answer.
 */
#include "client/main/InvitationPrompts.h"

#include "client/lang/TextManager.h"
#include "client/main/SceneSwitcher.h"
#include "client/manager/AudioManager.h"
#include "client/manager/BuddyManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/scene/BattlePreloader.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/model/BattleAccess.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/SaveAuth.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/FriendlyBattles.h"

namespace brannoc {
namespace {

using TextManager::getString;
using TextManager::getStringOr;

constexpr int DEFAULT_TIMEOUT_SECONDS = 30;
constexpr double FAILURE_TOAST_SECONDS = 1.2;

// A missing or non-positive timeout counts as 30 seconds, so such an invitation runs out 30
// seconds after it arrives.
std::int64_t deadlineOf(const BattleInvitation& received) {
    return wallMs() + (received.inviteTimeout > 0 ? received.inviteTimeout : DEFAULT_TIMEOUT_SECONDS) * SECOND_MS;
}

std::string describeParty(const BattleInvitation& received) {
    const std::string modeKey = "game_mode_" + received.gameMode;
    const std::string mode = TextManager::hasString(modeKey) ? getString(modeKey) : "?";
    // The name goes in last, since it may look like a placeholder.
    const std::string text = replaceFirst(replaceFirst(getString("ranked_party_invite_received"), "$$$", mode), "###",
                                          received.inviterName.empty() ? "?" : received.inviterName);
    // With buddies named A and B, a second line reads "A, B".
    return received.buddyNames.empty() ? text : concat(text, "\n", join(received.buddyNames, ", "));
}

}  // namespace

InvitationPrompts::InvitationPrompts(SceneSwitcher& scenes) : _scenes(scenes) {
    EventDispatcher& hub = Hub::events();
    listen(hub, BUDDY_INVITATION, &InvitationPrompts::onFriendlyInvitation);
    listen(hub, RANKED_PARTY_INVITATION_RECEIVED,
           [this](const BattleInvitation& received) { onPartyInvitation(received, deadlineOf(received)); });
    listen(hub, BUDDY_BATTLE_INVITE_RESULT, &InvitationPrompts::onFriendlyResult);
    listen(hub, RANKED_PARTY_INVITATION, &InvitationPrompts::onPartyUpdate);
    listen(hub, BATTLE_ENTRY, &InvitationPrompts::onBattleEntryChanged);
    // A deferred invitation does not outlive the connection it came over.
    listen(hub, DISCONNECT, [this] { _deferred.reset(); });
}

// True when no splash is up and the scene on show is the reserved one, which means that no scene
// change is under way.
bool InvitationPrompts::isSettled() const {
    return !_scenes.splash() && _scenes.isShowing(_scenes.reserved().sceneName);
}

bool InvitationPrompts::isInGameplay() const {
    return isBattle(_scenes.reserved().sceneName);
}

// Stricter than isInGameplay(): any reserved scene other than the menu counts as busy here.
bool InvitationPrompts::isBusyForIncomingBattleInvite() const {
    return entryCoordinator().owns() || _scenes.reserved().sceneName != SceneName::Menu ||
           _scenes.friendlyBattleEntry().isPresenting() || ChallengeManager::instance().isEngaged();
}

void InvitationPrompts::onFriendlyInvitation(const BattleInvitation& received) {
    const auto reply = [received](bool accept) {
        BuddyManager::instance().replyToFriendlyBattleInvitation(received, accept);
    };
    if (isBusyForIncomingBattleInvite())
        return reply(false);
    ask(replaceFirst(getString("buddy_invite_received"), "###", StringUtil::nameInSentence(received.inviterName)),
        deadlineOf(received), reply);
}

// The order of the checks decides the outcome. An entry that is locked, entered or already in this
// very party ignores the invitation without a reply; any other owned entry, or an unsettled scene,
// defers it; only then is it refused or shown.
void InvitationPrompts::onPartyInvitation(const BattleInvitation& received, std::int64_t untilMs) {
    const BattleEntryCoordinator& entry = entryCoordinator();
    if (entry.owns() && (entry.locked() || entry.entered() || received.partyToken == entry.partyToken()))
        return;
    if (entry.owns() || !isSettled()) {
        // A later invitation takes the place of one already waiting.
        _deferred = {received, untilMs};
        return;
    }
    InvitationTraffic& traffic = InvitationTraffic::instance();
    // With the battle entry enabled, the player can be asked outside the menu too, as long as no
    // battle, challenge or account recovery stands in the way. With it disabled, the stricter busy
    // test applies as well.
    if (isInGameplay() || ChallengeManager::instance().isEngaged() ||
        Save::hasPendingAccountRecoveryForSelectedTarget() || (!entry.enabled() && isBusyForIncomingBattleInvite()))
        return traffic.replyToInvitation(received, false, wireName(InviteRefusal::TargetBusy));
    ask(describeParty(received), untilMs,
        [&traffic, received](bool accept) { traffic.replyToInvitation(received, accept); });
}

void InvitationPrompts::presentPendingRankedInvite() {
    if (!_deferred || entryCoordinator().owns() || !isSettled())
        return;
    // The slot is emptied before the deadline is checked, so an expired invitation is dropped here
    // without a prompt. One that had 30 seconds and waited 12 is shown for the remaining 18.
    if (const Deferred deferred = *std::exchange(_deferred, {}); deferred.untilMs > wallMs())
        onPartyInvitation(deferred.invitation, deferred.untilMs);
}

void InvitationPrompts::ask(std::string message, std::int64_t untilMs, const std::function<void(bool)>& reply) {
    playSound("sfx_notif");
    Alert* const alert =
        Alert::show({.message = std::move(message),
                     .buttons = {{getString("buddy_accept"), [reply] { reply(true); }, styles::CALL_TO_ACTION_BUTTON},
                                 {getString("buddy_decline"), [reply] { reply(false); }, styles::DANGER_BUTTON}},
                     .name = KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE});
    // Running out of time closes the alert without calling reply; only the two buttons do that.
    // The timer is set on the alert, not on this object.
    alert->after(static_cast<double>(untilMs - wallMs()), [alert] { alert->close(); });
}

void InvitationPrompts::onFriendlyResult(const BattleInviteResult& result) {
    if (result.success)
        return;
    // An unknown message id falls back to the general failure text.
    const std::string key = TextManager::hasString(result.messageId) ? result.messageId : "buddy_failed";
    std::string text;
    if (result.battleAccess) {
        // A counted text: its form follows the minutes, in the language's digits.
        const int minutes = battleBlockMinutes(result.battleAccess->cooldownRemaining);
        text = StringUtil::formatCount(key, minutes, concat(minutes));
    } else {
        text = getString(key);
    }
    Toast::show(text, FAILURE_TOAST_SECONDS);
}

void InvitationPrompts::onPartyUpdate(const PartyUpdate& update) {
    if (isInGameplay())
        return;
    if (!update.messageId.empty())
        Toast::show(getString("ranked_party_message") + getStringOr(update.messageId, "buddy_failed"));
    // If the preloader is the current scene, it is told how the party fared. Otherwise only a
    // queued party matters, and it opens the search, unless a change to the preloader is already
    // reserved.
    if (auto* const preloader = dynamic_cast<BattlePreloader*>(_scenes.currentScene())) {
        if (update.queued) {
            preloader->makePrepared();
        } else if (update.success) {
            preloader->markRankedPartyPending();
        } else {
            preloader->handleRankedPartyFailed();
        }
    } else if (update.queued && _scenes.reserved().sceneName != SceneName::BattlePreloader) {
        SceneRequest request = searchRequest({.mode = WireWord<GameMode>::read(update.gameMode), .cameByInvite = true});
        request.instantly = true;
        _scenes.request(request);
    }
}

void InvitationPrompts::onBattleEntryChanged(const EntryChange& change) {
    // Once the entry is locked in waiting, a deferred invitation could no longer be taken up, so
    // it is dropped.
    if (change.action == EntryAction::Waiting && entryCoordinator().locked()) {
        _deferred.reset();
    } else if (change.action == EntryAction::Canceled || change.action == EntryAction::Failed) {
        presentPendingRankedInvite();
    }
}

}  // namespace brannoc
