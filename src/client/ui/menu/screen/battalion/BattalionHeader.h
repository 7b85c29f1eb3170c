#pragma once

#include "client/server/model/ClanRecords.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class LayoutGroup;
class TextCallout;
class ToggleButton;

enum class ClanTab { Overview, Chat, MapWars };

/// The band above the clan screen: a title and a message, or the player's clan with its tabs.
class BattalionHeader final : public Sprite {
public:
    static constexpr double HEIGHT = 100;
    static constexpr EventType<ClanTab> TAB_TAPPED{"clanTabTapped"};

    void resize(double width);
    void showMessage(std::string title, std::string message, Color color);
    void showClan(const Clan& clan, ClanTab tab);
    /// Follows the unread count and a new member's wait.
    void refresh();
    /// False when the wait is over.
    bool showBenefitsCallout(DisplayObject& anchor);

private:
    void initialize() override;
    void onDispose() override;
    void rebuild();
    void addIdentity(const Clan& clan, double width);
    /// Gives their left edge.
    double addTabs();

    double _width = 0;
    std::string _title;
    std::string _message;
    Color _messageColor = COLOR_WHITE;
    std::optional<Clan> _clan;
    ClanTab _tab = ClanTab::Chat;
    int _shownUnread = 0;
    int _shownWaitMinutes = 0;
    Weak<ToggleButton> _chatTab;
    Weak<TextCallout> _callout;
};

}  // namespace brannoc
