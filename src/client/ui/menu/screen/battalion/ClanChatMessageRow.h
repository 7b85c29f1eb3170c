#pragma once

#include "platform/controls/LayoutGroup.h"
#include "protocol/ClanChat.h"

namespace brannoc {

class Callout;
struct Touch;

/// All that a row shows. It needs drawing again only when this changes.
struct ChatRowState {
    /// Looks up what the player has of the card that the message asks for.
    static ChatRowState of(const ClanChatMessage& message);
    bool operator==(const ChatRowState&) const = default;

    ClanChatMessage message;
    bool muted = false;
    bool canBlacklist = false;
    bool claimPending = false;
    /// Nothing when the player lacks the card.
    std::optional<int> copies;
    bool maxed = false;
};

/// One message of the clan's chat. It decides nothing: it bubbles what the player asks for.
class ClanChatMessageRow final : public LayoutGroup {
public:
    enum class Wish { Report, Mute, Blacklist, Donate, ClaimGift };
    struct Action {
        Wish wish;
        ClanChatMessage message;
        DisplayObject* source = nullptr;
    };
    static constexpr EventType<Action> ACTION{"clanChatAction"};

    ClanChatMessageRow(ChatRowState state, double width);

    const ChatRowState& shown() const { return _state; }

private:
    void onDispose() override;
    bool isOwn() const;
    void addBubble();
    void addEmote();
    /// System lines and donation cards stand in the row's middle.
    void centerBetweenMargins();
    void addSystemLine();
    void addDonationCard();
    void trackTouch(const Touch& touch);
    void toggleActions(DisplayObject& anchor);
    void raise(Wish wish, DisplayObject* source = nullptr);

    struct TrackedTouch {
        int id = 0;
        bool actionsWereOpen = false;
        bool strayed = false;
    };

    ChatRowState _state;
    Weak<Callout> _actions;
    std::optional<TrackedTouch> _touch;
};

}  // namespace brannoc
