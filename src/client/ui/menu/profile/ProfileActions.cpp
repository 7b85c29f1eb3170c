/*
 * Offers buttons on a profile to send a friend request and, where allowed, a clan invitation. A
 * tap records that a request is under way, sends it and redraws the buttons; the answer arrives
 * later as an event, which updates the same state and redraws again. refresh is the one place that
 * turns this state into icons and enabled buttons, so each handler changes the state first and
 * then calls it.
 */
#include "client/ui/menu/profile/ProfileActions.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/BuddyManager.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/Toast.h"
#include "protocol/Friends.h"
#include "protocol/Relationship.h"

namespace brannoc {
namespace {

using TextManager::getString;
using TextManager::getStringOr;

constexpr double BUTTON_GAP = 8;
constexpr double REQUESTING_ALPHA = 0.5;
constexpr double INVITING_ALPHA = 0.85;
constexpr double SUCCESS_TOAST_SECONDS = 0.75;
constexpr double FAILURE_TOAST_SECONDS = 1;

// Sets all three properties each time, so nothing is left over from the previous state: without an
// alpha argument, a dimmed button becomes opaque again.
void setLook(Button& button, std::string_view icon, bool enabled, double alpha = 1) {
    button.setIcon(keshTexture(icon));
    button.setEnabled(enabled);
    button.setAlpha(alpha);
}

}  // namespace

void ProfileActions::initialize() {
    setLayout(HorizontalLayout{.gap = BUTTON_GAP});
    // Without the right to invite, this button stays null, which refresh checks before using it.
    if (_profile.canInviteToClan)
        _inviteClanButton = addButton("invite_clan_btn", &ProfileActions::inviteToClan);
    _addFriendButton = addButton("add_friend_btn", &ProfileActions::addFriend);
    // Needs the friend button, which it uses without a check, so it comes after the buttons are
    // made.
    refresh();

    listen(BuddyManager::instance(), BUDDY_PENDING_UPDATED, &ProfileActions::onRequestUpdate);
    listen(BuddyManager::instance(), BUDDY_ERROR, &ProfileActions::onRequestError);
    listen(Hub::events(), CLAN_INVITE_SEND, &ProfileActions::onInviteResult);
}

Ref<Button> ProfileActions::addButton(std::string name, void (ProfileActions::*action)()) {
    const auto button = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    button->setName(std::move(name));
    button->setSize(BUTTON_SIZE, BUTTON_SIZE);
    button->setPadding(0);
    // Refreshing right after the action disables the button while its request is under way, so a
    // second tap does not send another.
    listen(*button, TRIGGERED, [this, action] {
        playSound("sfx_gui_select");
        (this->*action)();
        refresh();
    });
    return button;
}

void ProfileActions::refresh() {
    // Friendship comes first, so a request still marked as under way cannot hide it. Next comes a
    // request awaiting its answer, and then one already sent, known either from this view or from
    // BuddyManager.
    const bool isFriend = _profile.relationship == Relationship::Friend;
    if (!isFriend && _requestInFlight) {
        setLook(*_addFriendButton, "icon_friends_blue", false, REQUESTING_ALPHA);
    } else if (isFriend || _requestPending ||
               BuddyManager::instance().hasOutgoingRequest(_profile.userId, _profile.playerTag)) {
        setLook(*_addFriendButton, "icon_friends_green", false);
    } else {
        // The request is addressed by player tag, so without one the button is disabled.
        setLook(*_addFriendButton, "icon_friends_blue", !_profile.playerTag.empty());
    }

    if (!_inviteClanButton)
        return;
    switch (_invitation) {
        // Invitations are addressed by user id, so this button needs a positive one, whereas the
        // friend button needs the tag.
        case Progress::Open: return setLook(*_inviteClanButton, "icon_clan_invite_blue", _profile.userId > 0);
        case Progress::InFlight: return setLook(*_inviteClanButton, "icon_clan_invite_yellow", false, INVITING_ALPHA);
        case Progress::Done: return setLook(*_inviteClanButton, "icon_clan_invite_green", false);
    }
}

void ProfileActions::addFriend() {
    _requestInFlight = true;
    FriendTraffic::instance().requestFriendRequestSend(_profile.playerTag);
}

void ProfileActions::onRequestUpdate(const FriendRequest& request) {
    // Only an update that has an action and names this player changes the state here. Missing
    // fields become 0 and an empty tag for the comparison.
    if (request.action && _profile.isOf(request.userId.value_or(0), request.playerTag.value_or(""))) {
        // Another player's request to us leaves ours as it stands.
        _requestInFlight = false;
        if (request.action == FriendRequestAction::Accepted) {
            // Updates the profile's relationship here, so that refresh shows the friend state
            // without the profile being loaded again.
            _profile.relationship = Relationship::Friend;
            _requestPending = false;
        } else if (request.action == FriendRequestAction::Sent) {
            _requestPending = true;
            Toast::show(getString("profile_request_sent"), SUCCESS_TOAST_SECONDS);
        } else if (request.action == FriendRequestAction::Declined || request.action == FriendRequestAction::Canceled) {
            _requestPending = false;
        }
    }
    // Runs for updates about other players too, since refresh also asks BuddyManager, whose list
    // of requests may have changed.
    refresh();
}

void ProfileActions::onRequestError(const FriendResult& error) {
    // While our own request is under way, an error is taken as its answer even if it names nobody.
    // At other times it has to name this player.
    if (!_requestInFlight && !_profile.isOf(error.subject.userId.value_or(0), error.subject.playerTag.value_or("")))
        return;
    _requestInFlight = false;
    // A refusal because the request was already sent counts as success: the button turns green and
    // the player sees the usual message. Any other error clears the mark, so the player can try
    // again.
    _requestPending = fromWireName<FriendRefusal>(error.messageId) == FriendRefusal::RequestAlreadySent;
    if (_requestPending) {
        Toast::show(getString("profile_request_sent"), SUCCESS_TOAST_SECONDS);
    } else {
        Toast::show(getStringOr(error.messageId, "buddy_request_failed"), FAILURE_TOAST_SECONDS);
    }
    refresh();
}

void ProfileActions::inviteToClan() {
    _invitation = Progress::InFlight;
    ClanTraffic::instance().requestClanInviteSend(_profile.userId);
}

void ProfileActions::onInviteResult(const ClanInviteResult& result) {
    if (result.targetUserId != _profile.userId)
        return;
    // A failure goes back to Open, which lets the player send the invitation again; success leaves
    // the button disabled.
    _invitation = result.success ? Progress::Done : Progress::Open;
    if (result.success) {
        Toast::show(getString("clan_invite_sent"), SUCCESS_TOAST_SECONDS);
    } else {
        Toast::show(getStringOr(result.reasonCode, "clan_invite_failed"), FAILURE_TOAST_SECONDS);
    }
    refresh();
}

}  // namespace brannoc
