#pragma once

#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"
#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"

#include <map>

namespace brannoc {

class ClanChatList;
class ClanDonationPicker;
class ClanEmotePicker;
struct ClanChatAnswer;
struct ClanGiftOutcome;
struct DonationAnswer;

/// The chat tab: the messages, and beside them what the player can say or ask for.
class ClanChatView final : public BattalionView {
public:
    using BattalionView::BattalionView;

    /// Shows the newest messages, and asks for them and the donations anew.
    void enter();

private:
    void initialize() override;
    Ref<LayoutGroup> buildControls(double width);
    void refresh(bool jumpToEnd = false);
    void refreshControls();
    void setStatus(const std::string& text, Color color = ClanKit::ERROR_COLOR);

    void sendText();
    void beginSendCooldown();
    void onMessage(const ClanChatAnswer& answer);
    void onRowAction(const ClanChatMessageRow::Action& action);

    int donationCooldown() const;
    void showDonationPicker();
    void closeDonationPicker();
    void donate(const DonationRequest& request, DisplayObject& button);
    void onRequested(const DonationAnswer& answer);
    void onDonated(const DonationAnswer& answer);
    void onGiftChange(const std::optional<ClanGiftOutcome>& outcome);

    Ref<LayoutGroup> _split;
    Ref<ClanChatList> _list;
    Ref<TextInput> _input;
    Ref<Button> _sendButton;
    Ref<Button> _emoteButton;
    Ref<Button> _requestButton;
    Ref<TextBox> _status;
    Ref<ClanEmotePicker> _emotes;
    Weak<ClanDonationPicker> _picker;
    /// On the stage, where the rewards of each donation and of a gift start their flight.
    std::map<std::int64_t, Point> _donationOrigins;
    std::optional<Point> _giftOrigin;
};

}  // namespace brannoc
