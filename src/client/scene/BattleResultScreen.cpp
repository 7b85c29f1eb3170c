/*
 * Runs a timed show over a finished battle and then hands the player back to the lobby. Entering
 * the stage schedules the steps, which add the background, verdict art, team cards, rewards and
 * continue button one after another, so a later step may rely on what an earlier one built. News
 * that arrives early, such as emotes, a forced name or a settled map impact, is kept in fields
 * until the views that show it exist. A replay gets a shorter show, without emotes, chest, mission
 * report or server requests. Tapping the chest and tapping the continue button end in the same
 * handler, which packs the gains for the lobby and asks for the scene change.
 */
#include "client/scene/BattleResultScreen.h"

#include <algorithm>

#include "client/battle/view/console/ConsoleEvents.h"
#include "client/battle/view/console/EmoteMenu.h"
#include "client/battle/view/console/EmotePickerList.h"
#include "client/battle/view/result/OutcomeArt.h"
#include "client/battle/view/result/ResultRewards.h"
#include "client/battle/view/result/ReviewInvitation.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/scene/MenuSceneData.h"
#include "client/scene/entry/TeamFrame.h"
#include "client/server/battle/BattleTraffic.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/BondLayer.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/prompt/GooglePlayReviewManager.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/LocalStore.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/display/particles/ParticleSystem.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {
namespace {

// The show, in seconds from its start.
constexpr double ART_AT = 0.5;
constexpr double TEAMS_AT = 1;
// Must stay ahead of IMPACT_AT and CHEST_AT, whose steps use the rewards view that this one
// creates.
constexpr double REWARDS_AT = 1.5;
constexpr double IMPACT_AT = 1.7;
constexpr double CHEST_AT = 2;
constexpr double CONTINUE_AT = 2.1;
// Counted from the start of the show, not from the emote button's arrival: the button comes at
// 0.5, so it stays for 9.5 seconds.
constexpr double RESULT_EMOTE_GRACE_SECONDS = 10;
constexpr double RESULT_EMOTE_COOLDOWN_SECONDS = 3;

constexpr Rect BACKGROUND_GRID{80, 0, 220, 120};
constexpr double BACKGROUND_ALPHA = 0.75;
constexpr double BACKGROUND_FADE_SECONDS = 0.2;

constexpr double ART_FADE_SECONDS = 0.25;
constexpr double ART_RISE_SECONDS = 1;
constexpr double ART_RISE = 180;
constexpr int CONFETTI_KINDS = 10;
constexpr double CONFETTI_PIECES = 100;
constexpr double CONFETTI_RATE = 20;

constexpr double TEAMS_MAX_SCALE = 0.45;
constexpr Point REASON_BOX{900, 30};
constexpr double REASON_Y = 528;
constexpr int REASON_SIZE = 20;
constexpr TextShadow REASON_OUTLINE = TextShadow::outline(2, 0x12062A);
constexpr Color WINNER_GLOW_FRIENDLY = 0x58FF8A;
constexpr Color WINNER_GLOW_ENEMY = 0xFF4C64;

// From the bottom right corner of the visible area.
constexpr Point CONTINUE_INSET{400, 120};
constexpr Point EMOTE_INSET{10, 80};
/// Clear of the rewards, on a narrow screen.
constexpr double CONTINUE_LEFTMOST_X = 1030;
constexpr double CONTINUE_START_WIDTH = 50;
constexpr double CONTINUE_WIDTH = 250;
constexpr double CONTINUE_GROW_SECONDS = 0.5;
constexpr double CONTINUE_PRESSED_HUE = 0.3;

// Textures are looked up as confetti1 to confetti10, and those not found are skipped. The pieces
// are shared out and rounded up: ten kinds get 10 each, three get 34 each, 102 in all. The rate is
// not shared; each system gets it whole. With no textures the loop never runs, so nothing is
// divided by zero.
void rainConfetti(Sprite& screen) {
    std::vector<Texture> kinds;
    for (int kind = 1; kind <= CONFETTI_KINDS; ++kind) {
        if (Texture texture = assetsKesh().findTexture(concat("confetti", kind)))
            kinds.push_back(texture);
    }
    ParticleConfig config = ParticleConfig::read(assetsKesh().object("confetti"));
    config.spread = {DESIGN_WIDTH / 2, DESIGN_HEIGHT / 4};
    for (const Texture& texture : kinds) {
        config.maxParticles = ceilToInt(CONFETTI_PIECES / kinds.size());
        const auto system = screen.addChild(make<ParticleSystem>(config, texture));
        system->setEmitter({DESIGN_CENTER.x, 0});
        system->setEmissionRate(CONFETTI_RATE);
        system->start();
    }
}

}  // namespace

// The verdict and the impact are read from _outcome, not from the moved-from parameter, so
// _outcome has to stay declared before them in the class.
BattleResultScreen::BattleResultScreen(BattleOutcome outcome)
    : _outcome(std::move(outcome)), _verdict(_outcome.verdict()), _impact(_outcome.keshMapImpact()) {
    setName("battle_result");
}

void BattleResultScreen::onAddedToStage() {
    TeamScene::onAddedToStage();
    // The show is scheduled once, even if the screen is added to the stage again.
    if (std::exchange(_started, true))
        return;
    scheduleShow();
    playSound(concat("sfx_outcome_", nameOf(_verdict)));
    if (_outcome.isReplayResult())
        return;
    EventDispatcher& hub = Hub::events();
    StatsTraffic::instance().requestUserStats();
    listen(hub, KESH_MAP_BATTLE_IMPACT_UPDATED, &BattleResultScreen::onKeshMapImpactsUpdated);
    // The impact may have settled before this screen began to listen. The recovered one is taken
    // now, before countsForMissions reads its phase and before the rewards are built from it.
    if (const auto recovered =
            _impact ? KeshMapTraffic::instance().recoveredKeshMapImpact(_impact->reservationToken) : std::nullopt)
        _impact = recovered;
    if (_outcome.isChallenge())
        ChallengeManager::instance().setReturnToChallenge();
    if (countsForMissions())
        bubble(MISSION_REPORT,
               {.category = MissionCategory::WinBattle, .key = std::string(_outcome.battleData->gameMode.word())});
}

void BattleResultScreen::onDispose() {
    // Only the menu's picker and button are children of the screen, not the menu itself, so it is
    // disposed of by hand.
    _emotes.disposeAndReset();
    TeamScene::onDispose();
}

// A map battle in the training phase does not count. One that has no impact cannot be told to be
// training, so its victory does count.
bool BattleResultScreen::countsForMissions() const {
    const bool isTraining = _outcome.isKeshMapBattle() && _impact && _impact->phase == SeasonPhase::Training;
    return _verdict == Verdict::Victory && !_outcome.isChallenge() && !isTraining;
}

void BattleResultScreen::scheduleShow() {
    // Added first, so that everything that follows lies above it.
    delayCall(0, [this] { addBackground(); });
    delayCall(ART_AT, [this] { addArt(); });
    delayCall(TEAMS_AT, [this] { addTeams(); });
    if (!_outcome.isChallenge())
        delayCall(REWARDS_AT, [this] { addRewards(); });
    delayCall(CONTINUE_AT, [this] { addContinueButton(); });
    if (_outcome.isReplayResult())
        return;

    delayCall(ART_AT, [this] { addEmoteControls(); });
    delayCall(RESULT_EMOTE_GRACE_SECONDS, [this] { _emotes.disposeAndReset(); });
    if (_outcome.isKeshMapBattle())
        delayCall(IMPACT_AT, [this] { checkKeshMapImpact(); });
    // The same challenge test guards the rewards, so they have been there for half a second when
    // the chest arrives.
    if (_verdict == Verdict::Victory && !_outcome.isChallenge())
        delayCall(CHEST_AT, [this] { _rewards->addChest(_outcome.result.userChestArray); });
}

void BattleResultScreen::addBackground() {
    const auto background = addChild(make<Image>(keshTexture("outcome_bg"), BACKGROUND_GRID));
    background->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    background->setAlpha(0);
    tween(*background, BACKGROUND_FADE_SECONDS).fadeTo(BACKGROUND_ALPHA);
}

void BattleResultScreen::addArt() {
    if (_verdict == Verdict::Victory)
        rainConfetti(*this);
    const auto art = addChild(make<OutcomeArt>(_verdict));
    art->setPosition(DESIGN_CENTER);
    art->setAlpha(0);
    // The target height is worked out now, while the art stands at the centre; it fades in there
    // and then rises by 180.
    tween(*art, ART_FADE_SECONDS).fadeTo(1).then(ART_RISE_SECONDS).yTo(art->y() - ART_RISE).ease(Ease::InOutBack);
}

void BattleResultScreen::addEmoteControls() {
    _emotes = make<EmoteMenu>(RESULT_EMOTE_COOLDOWN_SECONDS);
    addChild(&_emotes->picker());
    addChild(&_emotes->button());
    listen(*_emotes, SEND_EMOTE, [](const std::string& id) { BattleTraffic::instance().requestBattleEmote(id, true); });
    placeControls();
}

void BattleResultScreen::addTeams() {
    showVersusScreen(*_outcome.battleData, &_outcome.result, TEAMS_MAX_SCALE);
    if (!_outcome.reason.empty())
        addReason();
    // The emote controls came half a second before the cards, which would now cover them. Adding
    // them again puts them back on top. A replay has none.
    if (_emotes) {
        addChild(&_emotes->picker());
        addChild(&_emotes->button());
    }
}

/// A small line between the cards and the rewards.
void BattleResultScreen::addReason() {
    const auto reason = addChild(make<TextBox>(REASON_BOX.x, REASON_BOX.y, _outcome.reason,
                                               TextBoxFormat::body(REASON_SIZE).centered().singleLine().shrinkTo()));
    reason->setName("result_reason");
    reason->setShadow(REASON_OUTLINE);
    reason->setTouchable(false);
    reason->alignPivot();
    reason->setPosition(DESIGN_CENTER.x, REASON_Y);
    reason->setAlpha(0);
    tween(*reason, ART_FADE_SECONDS).fadeTo(1);
}

void BattleResultScreen::onAppearFinished() {
    // Must be set before the waiting emotes are played below, or showBattleEmote would only queue
    // them again.
    _teamsAppeared = true;
    int team = 0;
    for (const auto& frame : teamFrames()) {
        if (!_outcome.isChallenge())
            frame->checkMvp();
        // The count follows the order of the frames. With winner 1 and own team 0, the second
        // frame glows in the enemy colour; a winner index that matches no frame lights none.
        if (team == _outcome.result.winnerTeamIndex)
            frame->startWinnerGlow(team == myTeamIndex() ? WINNER_GLOW_FRIENDLY : WINNER_GLOW_ENEMY);
        if (_forcedName)
            frame->forceSetMyName(*_forcedName);
        ++team;
    }
    // The exchange empties the queue before the loop, so each waiting emote is played once.
    for (const WaitingEmote& emote : std::exchange(_waitingEmotes, {}))
        showBattleEmote(emote.userID, emote.emoteID);
}

void BattleResultScreen::showBattleEmote(int userID, const std::string& emoteID) {
    if (!_teamsAppeared) {
        _waitingEmotes.push_back({userID, emoteID});
        return;
    }
    // The first frame that accepts the emote ends the search. If no frame does, the emote is
    // dropped.
    for (const auto& frame : teamFrames()) {
        if (frame->showBattleEmote(userID, emoteID))
            return;
    }
}

// Renames the cards that exist and keeps the name for onAppearFinished, which applies it again
// once the cards have appeared.
void BattleResultScreen::forceSetMyTankName(std::string name) {
    for (const auto& frame : teamFrames())
        frame->forceSetMyName(name);
    _forcedName = std::move(name);
}

void BattleResultScreen::addRewards() {
    _rewards = addChild(make<ResultRewards>(_outcome, _impact));
    listen(*_rewards, WON_CHEST_TAPPED, &BattleResultScreen::onTapContinue);
}

void BattleResultScreen::checkKeshMapImpact() {
    if (_impact)
        KeshMapTraffic::instance().requestKeshMapState();
    // An impact that has not succeeded is explained to the player; a later update may still settle
    // it.
    if (_impact && !_impact->success)
        _rewards->explainImpact();
}

// Takes only an impact that succeeded and carries this battle's token. A failed one with the right
// token, or a successful one with another token, changes nothing. An empty token is turned away
// first, since it could match another empty one.
void BattleResultScreen::onKeshMapImpactsUpdated(const std::vector<KeshMapImpact>& impacts) {
    if (_outcome.isReplayResult() || !_impact || _impact->reservationToken.empty())
        return;
    const auto settled = std::find_if(impacts.begin(), impacts.end(), [this](const KeshMapImpact& impact) {
        return impact.success && impact.reservationToken == _impact->reservationToken;
    });
    if (settled == impacts.end())
        return;
    _impact = *settled;
    // Before the rewards are built, keeping the impact is enough, because addRewards passes it on.
    if (_rewards)
        _rewards->showSettledImpact(*settled);
    KeshMapTraffic::instance().requestKeshMapState();
}

void BattleResultScreen::addContinueButton() {
    // The chest may have been tapped already.
    if (_leaving)
        return;
    _continueButton = addChild(make<ShinyButton>(TextManager::getString("continue"), styles::POSITIVE_BUTTON));
    _continueButton->setName("continue_btn");
    // Its arrows point on the way the reading goes.
    const auto arrows = make<Image>(keshTexture("icon_continue"));
    if (isRightToLeft())
        arrows->setScaleX(-1);
    _continueButton->setIcon(arrows);
    _continueButton->setWidth(CONTINUE_START_WIDTH);
    _continueButton->setAlpha(0);
    _continueButton->alignPivot();
    // The width grows from 50 to 250, and the pivot depends on it, so it is aligned again on every
    // step; otherwise the button would grow away from its place. It can already be tapped while it
    // grows.
    tween(*_continueButton, CONTINUE_GROW_SECONDS)
        .widthTo(CONTINUE_WIDTH)
        .fadeTo(1)
        .ease(Ease::OutBack)
        .onUpdate([this] { _continueButton->alignPivot(); })
        .onComplete([this] { _continueButton->startShine(); });
    listen(*_continueButton, TRIGGERED, &BattleResultScreen::onTapContinue);
    placeControls();

    if (_verdict == Verdict::Victory && !_outcome.isReplayResult() && !_outcome.isTutorial && hasFinishedTraining())
        offerReviewAfterWin(*this);
}

void BattleResultScreen::resizeViewport() {
    TeamScene::resizeViewport();
    placeControls();
}

// Runs on every resize and whenever a control is added, so either control may be missing.
void BattleResultScreen::placeControls() {
    const Point corner(visibleCanvas().right(), visibleCanvas().bottom());
    // At a visible right edge of 1500 the button stands at 1100. At 1366 the inset would give 966,
    // so it is held at 1030.
    if (_continueButton)
        _continueButton->setPosition(std::max(corner.x - CONTINUE_INSET.x, CONTINUE_LEFTMOST_X),
                                     corner.y - CONTINUE_INSET.y);
    if (_emotes) {
        _emotes->button().setPosition(corner - EMOTE_INSET - Point(_emotes->button().width() / 2, 0));
        _emotes->placePicker();
    }
}

void BattleResultScreen::onTapContinue() {
    // A replay leaves before any of the steps below: it records nothing, clears no stored room and
    // brings no gains to the lobby.
    if (_outcome.isReplayResult()) {
        bubble(CHANGE_SCENE, {.sceneName = SceneName::Menu, .sceneData = nullptr});
        return;
    }
    // The chest and the button share this flag, so tapping both leaves only once. It also keeps
    // addContinueButton from adding a button after an early tap on the chest.
    if (std::exchange(_leaving, true))
        return;
    playSound("sfx_gui_click");
    if (!_outcome.isTutorial && _outcome.tutorialName.empty() && !_outcome.isChallenge() && hasFinishedTraining())
        GooglePlayReviewManager::instance().afterBattle();
    if (!_outcome.tutorialName.empty()) {
        RecordTraffic::instance().requestRecordEvent(tutorialCheckpointEvent(_outcome.tutorialName, "resultPass"),
                                                     nameOf(_verdict));
    }
    if (_continueButton) {
        _continueButton->setFilter(ColorMatrix().hue(CONTINUE_PRESSED_HUE));
        _continueButton->setTouchable(false);
    }
    LocalStore::saveValue(StoreKey::LastBattleRoom, nullptr);
    // The chest is handed over before CHANGE_SCENE is sent, while this screen still holds its
    // rewards. Without rewards, as after a challenge, or without a layer to take it, the step is
    // skipped.
    if (Sprite* const layer = BondLayer::find(); _rewards && layer)
        _rewards->handChestOver(*layer);

    const auto lobby = std::make_shared<MenuSceneData>();
    lobby->addedCoins = _outcome.addedCoins();
    lobby->addedMedals = _outcome.addedMedals();
    // After a map battle the lobby opens on this screen; otherwise the field keeps its default.
    if (_outcome.isKeshMapBattle())
        lobby->startScreenID = "dmap";
    bubble(CHANGE_SCENE, {.sceneName = SceneName::Menu, .sceneData = lobby, .waitForLobbyJoin = true});
}

}  // namespace brannoc
