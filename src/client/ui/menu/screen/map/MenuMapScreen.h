#pragma once

/// The lobby's screen of the clans' territory map.

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "platform/display/Color.h"

namespace brannoc {

class Button;
class KeshMapBattleDeckPopup;
class KeshMapBoard;
class MapHeader;
class MapRewardChest;
class MapTargetControl;
struct LadderAnswer;

class MenuMapScreen final : public MenuScreenAbstract {
public:
    void update() override;
    void resizeViewport() override;

private:
    void setUp() override;
    void onDispose() override;

    /// The code of the sector that the map holds selected, or "".
    static std::string selectedCode();
    void requestState();
    void onState(const LadderAnswer& answer);
    void watchDeadlines();

    void render();
    /// What a message view offers beneath its text.
    enum class Offer { Nothing, Battle, Battalion };
    void renderMessage(const std::string& message, Color color, Offer offer = Offer::Nothing);
    void renderBoard();
    /// Places the header in the room that the standings and the reward leave it, and gives its width.
    double placeHeader();

    void onBattlePressed(Button* button);
    void showPicker();
    static bool topBarsLeaving();
    void startBattle(int deckIndex);

    Rect _visible;
    Rect _bodyArea;
    Ref<DisplayObject> _backdrop;
    Ref<DisplayObject> _separator;
    Ref<DisplayObject> _standingsButton;
    Ref<Sprite> _body;
    Ref<MapHeader> _header;
    Ref<MapRewardChest> _reward;
    Ref<MapTargetControl> _targets;
    Weak<KeshMapBoard> _board;
    Weak<DisplayObject> _panel;
    Weak<KeshMapBattleDeckPopup> _picker;

    std::string _message;
    std::string _mapIdentity;
    /// Chosen before this screen's own state request, and chosen again with its answer.
    std::string _sectorToRestore;
    bool _hasFreshState = false;
    bool _isAwaitingState = false;
    bool _wantsPicker = false;
    double _membershipRefreshAtMs = 0;
    double _expiredWindowEndMs = 0;
    double _lastSecond = -1;
};

}  // namespace brannoc
