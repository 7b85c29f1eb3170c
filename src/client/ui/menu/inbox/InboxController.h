#pragma once

#include "client/server/model/InboxMessage.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class InboxDetailPanel;
class Panel;
struct ClanInviteAction;
struct InboxSync;
struct InboxUpdate;

struct ClaimedInboxReward {
    std::optional<InboxMessage> message;
    /// Where its effects should start, on the stage.
    Point origin;
};

/// The player's messages, and the two pop-ups that show them. The server decides what can be claimed: the checks here
/// only choose which buttons are offered.
class InboxController final : public Object {
public:
    static constexpr EventType<> MESSAGES_CHANGED{"inboxMessagesChanged"};
    static constexpr EventType<ClaimedInboxReward> REWARD_CLAIMED{"inboxRewardClaimed"};

    void refreshData();
    void showPopup();
    void closePopup();

    bool hasUnreadMessages() const;
    bool hasClaimableRewards() const;
    bool hasPendingClanInvites() const;

private:
    void initialize() override;
    void onDispose() override { closePopup(); }

    void handleSyncResult(const InboxSync& answer);
    void handleUpdateResult(const InboxUpdate& answer);
    void handleClaimResult(const InboxUpdate& answer);
    void handleClanInviteResolveResult(const ClanInviteAction& answer);

    InboxMessage* find(std::int64_t campaignId);
    void sortMessages();
    void refreshViews();
    void rebuildList();
    void openMessage(const InboxMessage& message);
    void refreshDetailPanel();
    void closeDetailPopup();
    void claim();
    void resolveInvite(bool accept);

    /// Newest first.
    std::vector<InboxMessage> _messages;
    Weak<Panel> _list;
    Weak<InboxDetailPanel> _detail;
    /// Still shown when a sync has dropped it from the list.
    std::optional<InboxMessage> _selected;
    bool _syncPending = false;
    bool _claimPending = false;
    bool _resolvePending = false;
};

}  // namespace brannoc
