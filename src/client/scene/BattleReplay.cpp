/*
 * Plays stored frames through the ordinary battle scene, with a playback object in place of the
 * live flow. Once the battle begins, the playback is built on the session and the frames, and from
 * then on each update advances it and brings the step buttons into line. The buttons seek one step
 * back or forward, and a restored state takes back an outcome already shown. The outcome itself is
 * scheduled on the playback, so disposal can cancel it together with the rest.
 */
#include "client/scene/BattleReplay.h"

#include "client/battle/controller/BattleSession.h"
#include "client/battle/replay/BattleReplayControls.h"
#include "client/battle/replay/ReplayPlayback.h"
#include "client/battle/view/result/BattleOutcome.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/ToggleMenu.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Button.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

constexpr double CONTROLS_RISE = 76;
constexpr double IDENTITY_MARGIN = 20;
constexpr Point IDENTITY_PADDING{10, 4};
constexpr Color IDENTITY_COLOR = 0x0B1726;
constexpr double IDENTITY_ALPHA = 0.85;
/// Below the state's dial and its name.
constexpr Rect WARNING{DESIGN_CENTER.x - 300, 130, 600, 30};
constexpr Color WARNING_COLOR = 0xFFDE7A;
constexpr double TOAST_SECONDS = 0.8;
constexpr double OUTCOME_DELAY_SECONDS = 1.5;

}  // namespace

// _replay is a plain reference and keeps nothing alive, so the data must outlive this scene.
BattleReplay::BattleReplay(const std::shared_ptr<ReplayData>& data) : Battle(data), _replay(*data) {}

// Defined here because the header only forward-declares ReplayPlayback, and unique_ptr needs the
// full type to delete it.
BattleReplay::~BattleReplay() = default;

// The playback is null if the battle never began. Its callbacks capture this scene, so they are
// cancelled before the base class takes the scene down.
void BattleReplay::onDispose() {
    if (_playback)
        _playback->cancelAll();
    Battle::onDispose();
}

// If the player's own ID is 7 and the teams hold IDs 0, 12 and 15, the view is 12's: IDs of zero
// or below are passed over. With no positive ID at all, the own ID is returned although it sits in
// no team.
int BattleReplay::chooseViewer() const {
    const int ownID = Battle::chooseViewer();
    if (_replay.teamIndexOf(ownID) >= 0)
        return ownID;
    for (const auto& team : _replay.teamsData) {
        for (const BattlePlayer& player : team) {
            if (player.playerID > 0)
                return player.playerID;
        }
    }
    return ownID;
}

void BattleReplay::beginBattle() {
    if (_replay.replayBattleId > 0)
        addIdentity();
    if (_replay.capturedWithErrors)
        addWarning();
    if (_replay.frames.empty())
        Toast::show(TextManager::getString("replay_no_state_frames"), TOAST_SECONDS);

    _controls = addChild(make<BattleReplayControls>());
    listen(*_controls, BattleReplayControls::PREVIOUS, [this] { seek(-1); });
    listen(*_controls, BattleReplayControls::NEXT, [this] { seek(+1); });
    // Built even without frames, because update and refreshControls use it unchecked; the buttons
    // then stay hidden. The restore callback is set before start, so a restore during start is
    // covered too.
    _playback = std::make_unique<ReplayPlayback>(*_session, _replay.frames, _memoryOverlay);
    _playback->setOnRestore([this] { undoOutcome(); });
    _playback->start();
    refreshControls();
}

// Battle 812 with target "east" reads "Battle #812 · east", and without a target just "Battle
// #812". The label is made first because the plate is cut to its size, but added second so that it
// lies on top.
void BattleReplay::addIdentity() {
    const std::string& target = _replay.replayServerTarget;
    const auto label = make<TextBox>(concat("Battle #", _replay.replayBattleId, target.empty() ? "" : " · ", target),
                                     TextBoxFormat::global(20).aligned(HAlign::Left).singleLine());
    label->setPosition(IDENTITY_PADDING);

    _identity = addChild(make<Sprite>());
    _identity->setTouchable(false);
    _identity->addChild(make<Quad>(label->width() + 2 * IDENTITY_PADDING.x, label->height() + 2 * IDENTITY_PADDING.y,
                                   IDENTITY_COLOR, IDENTITY_ALPHA));
    _identity->addChild(label);
}

void BattleReplay::addWarning() {
    const auto warning = addChild(make<TextBox>(WARNING, TextManager::getString("replay_captured_with_errors"),
                                                TextBoxFormat::body(18, WARNING_COLOR).centered()));
    warning->autoSizeVertically();
    warning->setShadow();
    warning->setTouchable(false);
}

// Battle::update is not called; the playback alone moves the battle on.
void BattleReplay::update() {
    _playback->update();
    refreshControls();
}

void BattleReplay::resizeViewport() {
    Battle::resizeViewport();
    const Rect visible = visibleCanvas();
    _controls->setPosition(DESIGN_CENTER.x - BattleReplayControls::SIZE.x / 2, visible.bottom() - CONTROLS_RISE);
    // The label is built only for a positive battle ID. Its right edge keeps the margin: at a
    // visible right of 1280 and a width of 150, x is 1110.
    if (_identity)
        _identity->setPosition(visible.right() - IDENTITY_MARGIN - _identity->width(), visible.y + IDENTITY_MARGIN);
}

void BattleReplay::seek(int direction) {
    _playback->seek(direction);
    refreshControls();
}

void BattleReplay::refreshControls() {
    _controls->setVisible(_playback->numFrames() > 0 && !_playback->hasFinished());
    _controls->refresh(_playback->position(), _playback->numFrames(), _session->turn(), _playback->isSeeking());
}

void BattleReplay::scheduleOutcome(BattleOutcome outcome) {
    _playback->schedule(OUTCOME_DELAY_SECONDS, [this, outcome = std::move(outcome)] { gotoBattleOutcome(outcome); });
}

// The menu and the label are added again after the base class has acted, so that they lie above
// the outcome and the viewer can still leave.
void BattleReplay::gotoBattleOutcome(BattleOutcome outcome) {
    Battle::gotoBattleOutcome(std::move(outcome));
    addChild(_optionsMenu);
    if (_identity)
        addChild(_identity);
}

void BattleReplay::addSurrenderButton() {
    _optionsMenu
        ->addButton(
            "icon_close", [this] { onTapSurrender(); }, styles::SIMPLE_DANGER_BUTTON)
        ->setName("leave_replay_btn");
}

// Leaves for the menu at once, as there is no live battle to give up.
void BattleReplay::onTapSurrender() {
    playSound("sfx_gui_click");
    bubble(CHANGE_SCENE, {SceneName::Menu});
}

}  // namespace brannoc
