/*
 * Lays out two rows, the game mode above and the battle below, and leads a tap on the battle
 * button through the entry lock to the launcher. The stored LastGameMode is the shared state: the
 * ribbon's label is built from it, and a new rotation may replace it. A training bar can stand in
 * for the mode row, and a challenge button can share the battle row or take it over. A
 * once-a-second refresh keeps the battle label in step with the lock.
 */
#include "client/ui/menu/screen/battle/BattlePanel.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/BattleAccess.h"
#include "client/server/model/PlayerBattleEntry.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/Reading.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/battle/BattleIcon.h"
#include "client/ui/menu/screen/battle/ChallengeButton.h"
#include "client/ui/menu/screen/battle/TrainingProgress.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveTutorial.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "protocol/TutorialSteps.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double SIDE_PADDING = 24;
constexpr double ROW_WIDTH = BattlePanel::WIDTH - 2 * SIDE_PADDING;
constexpr double GAP = 10;
// The mode row spans 10 to 60 and the battle row 65 to 137, which leaves 5 between them.
constexpr Rect MODE_ROW{SIDE_PADDING, 10, ROW_WIDTH, 50};
constexpr Rect BATTLE_ROW{SIDE_PADDING, 65, ROW_WIDTH, 72};
constexpr double MODE_BUTTON_MAX_WIDTH = 190;

/// Places are given as a left-to-right language has them; a right-to-left one reads the panel from the right, the
/// battle first.
double readerX(double x, double width) {
    return readingX(x, width, BattlePanel::WIDTH);
}

constexpr Color BATTLE_LABEL_COLOR = 0x12062A;
constexpr double ICON_FPS = 60;
constexpr double SHINE_INTERVAL_SECONDS = 3;
constexpr double NEW_MODES_HINT_RETRY_SECONDS = 0.5;
constexpr double LOCK_TOAST_SECONDS = 1.5;
constexpr double HAND_SCALE = 0.6;

void setSpacing(Button& button, double padding, double gap) {
    button.setPaddingLeft(padding);
    button.setPaddingRight(padding);
    button.setGap(gap);
}

std::string battleLockMessage() {
    return StringUtil::formatWesternCount("battle_entry_surrender_cooldown",
                                          battleBlockMinutes(PlayerBattleEntry::battleBlockRemainingSeconds()));
}

}  // namespace

void BattlePanel::initialize() {
    setName("battle_button_group");
    // Added first, so it lies beneath the controls, and it takes no touches itself.
    addChild(make<Image>(keshTexture("battle_box_bg")))->setTouchable(false);
    listen(stage(), SCREEN_RESIZED, &BattlePanel::fitNewModesHint);

    const auto battleButton = addChild(make<ShinyButton>("", styles::CALL_TO_ACTION_STROKE_BUTTON));
    battleButton->shine().interval = SHINE_INTERVAL_SECONDS;
    battleButton->startShine();
    _battleButton = battleButton;
    _battleButton->setName("start_battle_btn");
    _battleIcon = make<BattleIcon>(ICON_FPS);
    _battleButton->setIcon(_battleIcon);
    // A lesson's hand points at the start of the button from below, before its picture and its word, which it leaves to
    // be read in every language, and short of the hangar tab's word beneath.
    addChild(make<PointerSpot>("start_battle_foot", *_battleButton, *_battleButton, PointerSpot::Edge::Bottom,
                               PointerSpot::INSET, PointerSpot::BEFORE_WORD))
        ->setHandScale(HAND_SCALE);
    listen(*_battleButton, TRIGGERED, &BattlePanel::pressBattle);
    refreshBattleAccessState();
    // The lock runs out with time and not by an event, so the label is checked again every second.
    every(SECOND_MS, [this] { refreshBattleAccessState(); });

    _challengeButton = addChild(make<ChallengeButton>());
    // Gives the battle button its place, size and lettering before a challenge entry is known;
    // nothing above sets them.
    showChallenge({});

    addModeControls();
    // Once the training is complete no bar is made and _training stays empty, which is why
    // showGameModes tests it. The bar takes the place of the mode row.
    if (const int stage = TrainingProgress::currentStage(); stage < TrainingProgress::BATTLES) {
        _training = addChild(make<TrainingProgress>(stage, ROW_WIDTH));
        _training->setPosition(MODE_ROW.topLeft());
    }
    listen(Hub::events(), UPDATE_GAME_MODES, &BattlePanel::onGameModes);
}

void BattlePanel::addModeControls() {
    _modeButton = addChild(make<Button>(TextManager::getString("change_game_mode"), styles::SIMPLE_BUTTON));
    _modeButton->setName("game_mode_button");
    _modeButton->setIcon(keshTexture("icon_game_mode"));
    _modeButton->setHeight(MODE_ROW.height);
    _modeButton->setMaxWidth(MODE_BUTTON_MAX_WIDTH);
    setSpacing(*_modeButton, 18, 10);
    // Set against the right end of the row by its measured width, so the label, icon, height and
    // spacing have to be set before this.
    _modeButton->setPosition(readerX(MODE_ROW.right() - _modeButton->width(), _modeButton->width()), MODE_ROW.y);

    _modeRibbon = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    _modeRibbon->setShowsLabel(true);
    _modeRibbon->setName("game_mode_ribbon");
    KeshTheme::applyButtonTypography(*_modeRibbon, KeshTheme::titleFormat(24));
    // The ribbon takes what the mode button leaves: with a button 150 wide, the row's width less
    // 160.
    const double ribbonWidth = ROW_WIDTH - _modeButton->width() - GAP;
    _modeRibbon->setPosition(readerX(MODE_ROW.x, ribbonWidth), MODE_ROW.y);
    _modeRibbon->setSize(ribbonWidth, MODE_ROW.height);
    refreshModeLabel();

    for (Button* button : {_modeButton.get(), _modeRibbon.get()}) {
        listen(*button, TRIGGERED, [this] {
            playSound("sfx_gui_reload");
            bubble(SCREEN_REQUEST, {SCREEN_ID_GAME_MODE});
        });
    }
}

void BattlePanel::setBattleEnabled(bool enabled) {
    _battleButton->setEnabled(enabled);
}

void BattlePanel::pressBattle() {
    // isUnderWay keeps a second tap from launching again while the first is still being carried
    // out.
    if (!_battleButton->isEnabled() || _launcher.isUnderWay()) {
        return;
    }
    // The label can be up to a second old; refreshing it here makes it agree with the lock tested
    // next.
    refreshBattleAccessState();
    if (PlayerBattleEntry::isBattleEntryBlocked()) {
        playSound("sfx_gui_fail");
        Toast::show(battleLockMessage(), LOCK_TOAST_SECONDS);
        return;
    }
    playSound("sfx_gui_select");
    // The icon starts now, and the launcher's delay before a search gives it time to be seen.
    _battleIcon->clash();
    bubble(TUTORIAL_START_BATTLE);
    _launcher.launch();
}

void BattlePanel::refreshBattleAccessState() {
    _battleButton->setLabel(
        TextManager::getString(PlayerBattleEntry::isBattleEntryBlocked() ? "battle_locked_button" : "title_battle"));
}

// The mode controls and the training bar share one row, so showing one side hides the other.
void BattlePanel::showGameModes(bool show) {
    _modeRibbon->setVisible(show);
    _modeButton->setVisible(show);
    if (_training) {
        _training->setVisible(!show);
    }
}

// A promoted challenge hides the battle button and gets the whole row. An accessible one that is
// not promoted shares it: if the row were 400 wide, each button would get (400 - 10) / 2 = 195,
// the first from 24 to 219 and the second from 229 to 424, mirrored for right-to-left languages.
// In the other cases both buttons get the full row at the same place, and the challenge button's
// own show method is told the entry.
void BattlePanel::showChallenge(const ChallengeEntry& entry) {
    _challengeButton->show(entry);
    _battleButton->setVisible(!entry.promoted);

    const bool split = entry.accessible && !entry.promoted;
    const double width = split ? (ROW_WIDTH - GAP) / 2 : ROW_WIDTH;
    _battleButton->setPosition(readerX(BATTLE_ROW.x, width), BATTLE_ROW.y);
    _battleButton->setSize(width, BATTLE_ROW.height);
    // Half a row has less room for the words, hence the smaller letters and tighter spacing.
    KeshTheme::applyButtonTypography(*_battleButton, KeshTheme::titleFormat(split ? 24 : 32, BATTLE_LABEL_COLOR));
    KeshTheme::centerButtonContentVertically(*_battleButton);
    setSpacing(*_battleButton, split ? 10 : 20, split ? 8 : 12);
    _challengeButton->setPosition(readerX(BATTLE_ROW.right() - width, width), BATTLE_ROW.y);
    _challengeButton->setSize(width, BATTLE_ROW.height);
    setSpacing(*_challengeButton, 10, 8);
}

// Reads the store afresh, so a new mode has to be saved before this is called. The stored text
// completes the string key: a mode "x" is looked up as "game_mode_x".
void BattlePanel::refreshModeLabel() {
    const std::string mode = LocalStore::readValue(StoreKey::LastGameMode).asText();
    _modeRibbon->setLabel(
        toUpper(concat(TextManager::getString("select_game_mode"), ": ", TextManager::getString("game_mode_" + mode))));
}

void BattlePanel::onGameModes(const GameModeRotation& rotation) {
    // Returns with the listener still in place, so a rotation that comes after the tutorial step
    // is passed is still handled.
    if (!Save::isTutorialPassed(TUTORIAL_MENU_4)) {
        return;
    }
    // From here on the rotation is handled once, and later updates are ignored.
    unlisten(Hub::events(), UPDATE_GAME_MODES);

    const std::vector<std::string>& modes = rotation.modes;
    const std::string chosen = LocalStore::readValue(StoreKey::LastGameMode).asText();
    // A choice that has left the rotation gives way to its first mode: with "a" and "b" on offer
    // and "c" stored, "a" is saved. An empty rotation leaves the choice as it is.
    if (!modes.empty() && std::find(modes.begin(), modes.end(), chosen) == modes.end()) {
        LocalStore::saveValue(StoreKey::LastGameMode, modes.front());
        refreshModeLabel();
    }
    // The order counts in this comparison: "a", "b" against a stored "b", "a" also brings up the
    // hint.
    if (LocalStore::readValue(StoreKey::LastGameModes).asTexts() != modes) {
        showNewModesHint();
    }
}

void BattlePanel::showNewModesHint() {
    // Gives up without a retry. As each retry starts here again, hiding the ribbon also ends the
    // waiting.
    if (!_modeRibbon->isShown()) {
        return;
    }
    // Over an alert it would hide the alert's buttons, and over a screen opened above the tab (the settings) it would
    // point at nothing there: it waits until the ribbon can be seen again.
    const DisplayObject* seen = stage().hitTest(_modeRibbon->stageBounds().center());
    if (popUps().count() > 0 || !seen || !_modeRibbon->contains(seen)) {
        delayCall(NEW_MODES_HINT_RETRY_SECONDS, [this] { showNewModesHint(); });
        return;
    }
    _newModesHint = TextCallout::show(TextManager::getString("new_game_modes"), *_modeRibbon, {.sides = {Side::Top}});
    fitNewModesHint();
}

// Runs when the hint appears and again when the screen is resized, which can happen before there
// is a hint.
void BattlePanel::fitNewModesHint() {
    // On an upright screen the hint is as large on the screen as on the screen held sideways.
    if (_newModesHint)
        _newModesHint->setScale(uprightScale());
}

}  // namespace brannoc
