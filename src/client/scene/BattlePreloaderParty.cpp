// The search's choice between quick play and a ranked party, and the party's way into the queue.

#include "client/scene/BattlePreloader.h"

#include "client/lang/TextManager.h"
#include "client/scene/entry/PartyPanel.h"
#include "client/scene/entry/Radar.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/stage/Canvas.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "protocol/FriendlyBattles.h"

namespace brannoc {
namespace {

using TextManager::getString;

// The choices share one width, so the buttons line up however long their translated labels are.
constexpr double CHOICE_WIDTH = 240;
constexpr double CHOICE_GAP = 20;
constexpr Point CHOICE_OFFSET{40, DESIGN_HEIGHT * 0.55};

}  // namespace

// The party views are cleared first, so a second call cannot stack two menus. That clearing also
// sets the back button to "cancel", so "exit" has to be written after it.
void BattlePreloader::addRankedPartyMenu() {
    closePartyViews();
    const auto menu = addChild(make<LayoutGroup>(VerticalLayout{.gap = CHOICE_GAP}));
    const auto addChoice = [&menu](const std::string& key, const char* style) {
        const auto button = menu->addChild(make<Button>(getString(key), style));
        button->setName(key + "_btn");
        button->setWidth(CHOICE_WIDTH);
        return button;
    };
    listen(*addChoice("quick_play", styles::SIMPLE_CALL_TO_ACTION_BUTTON), TRIGGERED, [this] {
        closePartyViews();
        startNormalFlow();
    });
    listen(*addChoice("ranked_party", styles::SIMPLE_BUTTON), TRIGGERED, &BattlePreloader::openPartyPanel);
    _partyMenu = menu;
    _backButton->setLabel(getString("exit"));
    placePartyViews();
}

void BattlePreloader::openPartyPanel() {
    closePartyViews();
    _partyPanel = addChild(make<PartyPanel>(maxPartyGuests(_search.mode.value())));
    // The tags are stored before announce runs, because it takes no list of guests; false leaves
    // bots out of this announcement.
    listen(*_partyPanel, PartyPanel::INVITE, [this](const std::vector<std::string>& tags) {
        _teamMates = tags;
        announce(false);
    });
    _backButton->setLabel(getString("return"));
    placePartyViews();
}

// The menu and the panel replace one another, so at least one reference is empty here. A caller
// that wants a back label other than "cancel" sets it after this call.
void BattlePreloader::closePartyViews() {
    _partyMenu.disposeAndReset();
    _partyPanel.disposeAndReset();
    _backButton->setLabel(getString("cancel"));
}

// Only the menu's x follows the screen: with the visible left edge at -100 it lands at -60, while
// y stays at 55% of the design height.
void BattlePreloader::placePartyViews() {
    if (_partyMenu)
        _partyMenu->setPosition(visibleCanvas().x + CHOICE_OFFSET.x, CHOICE_OFFSET.y);
    if (_partyPanel)
        _partyPanel->fitInto(visibleCanvas());
}

void BattlePreloader::onTapBack() {
    // Once the party is pending, or an entry attempt is under way, back is a cancel.
    const bool isCancel = _isPartyPending || (isCoordinated() && entryCoordinator().owns());
    // From an open panel back climbs one step to the menu; from the menu, or when it means cancel,
    // it exits.
    if (_partyPanel && !isCancel) {
        addRankedPartyMenu();
    } else {
        onTapExit();
    }
}

void BattlePreloader::markRankedPartyPending() {
    _isPartyPending = true;
    if (_partyPanel)
        _partyPanel->showPending();
    _backButton->setLabel(getString("cancel"));
    updateEntryLock();
}

void BattlePreloader::makePrepared() {
    if (!_search.cameByInvite && !_matchmakingClosed) {
        closePartyViews();
        _radar->startSweep();
        // The old timers go first, or a second call would leave two sets running towards a request
        // for bots.
        _botWait.cancelAll();
        startBotSuggestionTimer();
    }
    updateEntryLock();
}

void BattlePreloader::handleRankedPartyFailed() {
    // The pending flag must fall before the player can use the reopened panel, or back would still
    // count as a cancel there.
    _teamMates.clear();
    _isPartyPending = false;
    _botWait.cancelAll();
    setBackButtonWaiting(false);
    _radar->stopSweep();
    if (_search.cameByInvite) {
        cleanup();
        gotoMenu();
    } else if (_partyPanel) {
        _partyPanel->reopen();
        _backButton->setLabel(getString("return"));
    } else {
        addRankedPartyMenu();
    }
}

}  // namespace brannoc
