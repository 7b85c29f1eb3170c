#pragma once

#include "platform/controls/Panel.h"

namespace brannoc {

class Button;
struct InboxInvite;
struct InboxMessage;
class TextBoxFormat;

/// One message of the inbox in full: its text, its link, its reward and what can be done with it.
class InboxDetailPanel final : public Panel {
public:
    static constexpr EventType<> CLAIM_REQUESTED{"inboxClaimRequested"};
    /// With whether it is accepted.
    static constexpr EventType<bool> INVITE_ANSWERED{"inboxInviteAnswered"};

    struct State {
        /// The message is no longer in the inbox, so its link is not offered.
        bool withdrawn = false;
        bool claiming = false;
        bool resolving = false;
    };

    void showMessage(const InboxMessage& message, State state);
    /// When the message it was opened for is gone.
    void showMissing();
    /// The inbox's title bar: the title, and a close button at the end of the reading direction.
    static Ref<Header> makeHeader(HAlign titleAlign, std::string closeName, std::function<void()> close);
    /// On the stage: the middle of the claim button, or else of the panel.
    Point rewardEffectOrigin() const;

private:
    void initialize() override;
    void addText(std::string text, const TextBoxFormat& format);
    void addLink(const InboxMessage& message);
    void addClan(const InboxInvite& invite);
    void addRewards(const InboxMessage& message);
    void addButtons(const InboxMessage& message, State state);

    Weak<Button> _claimButton;
};

}  // namespace brannoc
