#pragma once

/// What the player can do about someone whose profile they see: ask for friendship, and invite to their battalion.

#include "client/server/model/PlayerProfile.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;
struct ClanInviteResult;
struct FriendRequest;
struct FriendResult;

class ProfileActions final : public LayoutGroup {
public:
    static constexpr double BUTTON_SIZE = 52;

    explicit ProfileActions(PlayerProfile profile) : _profile(std::move(profile)) {}

private:
    enum class Progress { Open, InFlight, Done };

    void initialize() override;
    Ref<Button> addButton(std::string name, void (ProfileActions::*action)());
    void refresh();

    void addFriend();
    void onRequestUpdate(const FriendRequest& request);
    void onRequestError(const FriendResult& error);
    void inviteToClan();
    void onInviteResult(const ClanInviteResult& result);

    PlayerProfile _profile;
    bool _requestInFlight = false;
    /// A friend request to this player is known to be waiting.
    bool _requestPending = false;
    Progress _invitation = Progress::Open;
    Ref<Button> _addFriendButton;
    Ref<Button> _inviteClanButton;
};

}  // namespace brannoc
