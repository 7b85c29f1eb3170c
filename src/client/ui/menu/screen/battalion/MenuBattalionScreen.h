#pragma once

#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/profile/ProfileOpener.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/screen/battalion/BattalionHeader.h"

namespace brannoc {

struct ClanConfirmation {
    std::string message;
    std::function<void()> send;
    std::string labelKey = "clan_confirm";
    bool danger = false;
    /// Shown until the answer comes.
    std::string statusKey = "clan_updating";
};

/// What the chat remembers while other views come and go.
struct ClanChatMemory {
    /// By `uptimeMs` and `wallMs`.
    std::int64_t maySendAt = 0;
    std::int64_t mayAskAt = 0;
};

/// The dock's clan screen: a header, and under it one view at a time. Each clan state chooses the view anew.
class MenuBattalionScreen final : public MenuScreenAbstract {
public:
    /// Replaces the body with a view whose constructor takes this screen first.
    template <class View, class... Arguments>
    Ref<View> show(Arguments&&... arguments) {
        _body->disposeChildren();
        return _body->addChild(make<View>(*this, std::forward<Arguments>(arguments)...));
    }
    void showStatus(const std::string& message, Color color = ClanKit::INFO_COLOR);
    void showConfirmation(const ClanConfirmation& confirmation);
    /// What every Cancel button does.
    void refreshClanState();

    /// Points out a new member's wait, if it is still running, and says whether it is.
    bool showBenefitsCallout(DisplayObject& anchor) { return _header->showBenefitsCallout(anchor); }
    void openProfile(const ClanMember& member) { _profiles.open(member.playerTag, member.userId); }
    ClanChatMemory& chatMemory() { return _chatMemory; }

    // The blacklist takes several requests, and stays on screen through clan states.
    void showBlacklist();
    void lookUpForBlacklist(const std::string& tag);
    /// Asks first. A change from the chat leads back there, any other to the blacklist.
    void changeBlacklist(ClanConfirmation confirmation, BlacklistAction action, int userId, bool fromChat = false);

    void update() override;
    void resizeViewport() override;

private:
    struct BlacklistMode {
        std::int64_t clanId = 0;
        bool fromChat = false;
        /// A request of the blacklist awaits its answer.
        bool busy = false;
    };

    void setUp() override;
    void onDispose() override { _profiles.close(); }

    void onClanState(const ClanState& state);
    void onClanAction(const ClanAction& action);
    void onClanCreated(const ClanAction& action);
    void onClanBlacklist(const ClanBlacklist& answer);
    void onClanProfile(const ClanProfile& answer);
    void onChatMessage(const ClanChatAnswer& answer);
    void onTab(ClanTab tab);
    void showTab();
    void showBrowser(const ClanState& state);
    bool keepsBlacklist() const;

    template <class View>
    View* shown() const {
        return dynamic_cast<View*>(_body->childAt(0));
    }

    Ref<BattalionHeader> _header;
    Ref<LayoutGroup> _body;
    ClanTab _tab = ClanTab::Chat;
    /// A member has come, gone or changed rank since the roster was last asked for.
    bool _rosterStale = false;
    std::optional<BlacklistMode> _blacklist;
    ClanChatMemory _chatMemory;
    ProfileOpener _profiles;
};

/// The base of what the screen shows under its header: a centred column that fills the body.
class BattalionView : public LayoutGroup {
public:
    static constexpr double ANSWER_BUTTON_WIDTH = 200;

    explicit BattalionView(MenuBattalionScreen& screen);

protected:
    MenuBattalionScreen& screen() const { return _screen; }
    static EventDispatcher& hub() { return Hub::events(); }
    Ref<Button> makeCancelButton(double width = ANSWER_BUTTON_WIDTH);

private:
    MenuBattalionScreen& _screen;
};

}  // namespace brannoc
