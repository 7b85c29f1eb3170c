/*
 * Builds a column of text rows and buttons from the current snapshot and turns presses and board
 * taps into target requests. Two fields carry its state: _choosing says which target is being
 * picked on the board, _pending which request awaits its answer. Requests go out through
 * KeshMapTraffic, answers come back as Hub events to onAnswer(), and CHANGE makes the screen
 * redraw. The candidate is not held here but as the selected sector of the shared map model. After
 * a new snapshot, syncWithState() has to run before refresh(), or the rows could show a choice
 * that is no longer allowed.
 */
#include "client/ui/menu/screen/map/MapTargetControl.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/KeshMap.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/ui/menu/screen/battle/BattleIcon.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/ToggleButton.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double GAP = 8;
constexpr double RADIO_HEIGHT = 44;
constexpr double CHOICE_HEIGHT = 48;
constexpr double ACTION_HEIGHT = 50;
constexpr double BATTLE_HEIGHT = 62;
constexpr double BATTLE_ICON_SIZE = 40;
constexpr double BATTLE_ICON_GAP = 12;

/// Refusals that mean the snapshot is out of date.
constexpr LadderRefusal REFRESH_REASONS[] = {
    LadderRefusal::NotConnected,   LadderRefusal::SectorNotFound, LadderRefusal::TargetInvalid,
    LadderRefusal::Comeback,       LadderRefusal::NoBattalion,    LadderRefusal::AdminRequired,
    LadderRefusal::NoActiveSeason, LadderRefusal::GroupNotActive, LadderRefusal::ManualTargetRequired};

const KeshMap& mapData() {
    return keshMap();
}

std::string codeOf(const MapSector* sector) {
    return sector ? sector->code : "";
}

}  // namespace

Ref<Button> MapTargetControl::makeBattleButton() {
    const auto button = make<Button>(getString("title_battle"), styles::CALL_TO_ACTION_STROKE_BUTTON);
    button->setName("map_battle_btn");
    const auto icon = make<BattleIcon>(1);
    icon->setColor(COLOR_BLACK);
    icon->scaleToFit(BATTLE_ICON_SIZE, BATTLE_ICON_SIZE);
    button->setIcon(icon);
    button->setGap(BATTLE_ICON_GAP);
    button->setSize(WIDTH, BATTLE_HEIGHT);
    return button;
}

MapTargetControl::MapTargetControl() : LayoutGroup(VerticalLayout{.gap = GAP}) {
    EventDispatcher& hub = Hub::events();
    listen(hub, KESH_MAP_SET_TARGET_MODE, [this](const LadderAnswer& answer) { onAnswer(Kind::Mode, answer); });
    listen(hub, KESH_MAP_SET_MANUAL_TARGET, [this](const LadderAnswer& answer) { onAnswer(Kind::Manual, answer); });
    listen(hub, KESH_MAP_SET_PRIORITY_TARGET, [this](const LadderAnswer& answer) { onAnswer(Kind::Priority, answer); });
    // No answer outlives its connection.
    listen(hub, DISCONNECT, [this] { _pending = Kind::None; });
}

void MapTargetControl::refresh() {
    const KeshMap& map = mapData();
    // The candidate's code counts only during a choice, so selecting sectors at other times does
    // not rebuild the column.
    const std::string signature = concat(
        wireName(map.targetMode()), codeOf(map.currentTarget()), "|", isChoosing() ? codeOf(map.selectedSector()) : "",
        "|", static_cast<int>(_choosing), static_cast<int>(_pending), static_cast<int>(map.player().canSetPriority));
    if (std::exchange(_signature, signature) == signature)
        return;
    disposeChildren();
    // The choice rows replace everything else, the battle button included.
    if (isChoosing())
        return addChoiceRows();

    if (map.player().comebackLocked) {
        addText(getString("kesh_map_home_target_locked"), MapTexts::WARNING);
        addText(concat(getString("kesh_map_current_target"), " ",
                       MapTexts::target(map.currentTarget(), "kesh_map_no_target")),
                MapTexts::PLAIN);
    } else {
        addModeRows();
    }
    const Ref<Button> battle = makeBattleButton();
    // The handler captures a plain pointer, so it holds no reference to the button it listens to.
    addButton(battle, "map_battle_btn", BATTLE_HEIGHT,
              [this, button = battle.get()] { dispatch(BATTLE_PRESSED, button); });
}

void MapTargetControl::addChoiceRows() {
    const MapSector* candidate = mapData().selectedSector();
    addText(getString(_choosing == Kind::Priority ? "kesh_map_priority_target_picker_instruction"
                                                  : "kesh_map_manual_target_picker_instruction"),
            MapTexts::PLAIN);
    if (candidate)
        addText(replaceFirst(getString("kesh_map_target_candidate"), "###", candidate->code), MapTexts::GOOD);
    else
        addText(getString("kesh_map_target_select_sector"), MapTexts::WARNING);

    const auto accept = make<Button>(getString("confirm"), styles::CALL_TO_ACTION_STROKE_BUTTON);
    addButton(accept, "map_confirm_btn", CHOICE_HEIGHT, [this] { confirm(); });
    // Must follow addButton(), which enables by _pending alone and would undo the check for a
    // candidate.
    accept->setEnabled(candidate && _pending == Kind::None);
    addButton(make<Button>(getString("cancel"), styles::STROKE_BUTTON), "map_cancel_btn", CHOICE_HEIGHT, [this] {
        playSound("sfx_gui_cancel");
        endChoice(false);
    });
    if (_pending != Kind::None)
        addText(getString("kesh_map_target_request_pending"), MapTexts::PLAIN);
}

void MapTargetControl::addModeRows() {
    const KeshMap& map = mapData();
    addText(getString("kesh_map_target_mode"), MapTexts::PLAIN);
    for (const TargetMode mode : {TargetMode::Auto, TargetMode::Manual}) {
        const auto radio = make<Radio>(getString(concat("kesh_map_target_mode_", wireName(mode))));
        radio->setSelected(map.targetMode() == mode);
        // The mark shows the snapshot's mode; a tap only calls setMode(), so a refused request
        // leaves no wrong mark behind.
        radio->setTogglesOnTap(false);
        addButton(radio, concat("map_mode_", wireName(mode)), RADIO_HEIGHT, [this, mode] { setMode(mode); });
    }
    const auto addChooser = [this](std::string_view key, std::string name, Kind kind) {
        addButton(make<Button>(getString(key), styles::STROKE_BUTTON), std::move(name), ACTION_HEIGHT, [this, kind] {
            playSound("sfx_gui_click");
            beginChoice(kind);
        });
    };
    // The manual chooser belongs to manual mode, while the priority one depends on the player's
    // right alone.
    if (map.targetMode() == TargetMode::Manual)
        addChooser(map.currentTarget() ? "kesh_map_change_manual_target" : "kesh_map_choose_manual_target",
                   "map_target_btn", Kind::Manual);
    if (map.player().canSetPriority)
        addChooser("kesh_map_set_priority_target", "map_priority_btn", Kind::Priority);
}

void MapTargetControl::addText(const std::string& text, Color color) {
    const auto row = addChild(make<TextBox>(text, TextBoxFormat::body(21, color)));
    row->setWidth(WIDTH);
    row->setShadow();
    row->setTouchable(false);
}

void MapTargetControl::addButton(const Ref<Button>& button, std::string name, double height,
                                 std::function<void()> action) {
    addChild(button)->setName(std::move(name));
    button->setSize(WIDTH, height);
    // One request at a time: while one is pending, buttons are made disabled. _pending is part of
    // the signature, so the next refresh after the answer rebuilds them enabled.
    button->setEnabled(_pending == Kind::None);
    listen(*button, TRIGGERED, [action = std::move(action)] { action(); });
}

void MapTargetControl::onSectorTapped(const std::string& code) {
    const KeshMap& map = mapData();
    // While a request runs, a choice is frozen, as its candidate is the code that was sent.
    // Outside a choice a sector can still be selected, but a tap on empty board is ignored.
    if (_pending != Kind::None && (isChoosing() || code.empty()))
        return;
    // Illegal sectors are refused only during a choice; an empty code passes and clears the
    // candidate.
    if (isChoosing() && !code.empty() && !map.legal(code))
        return MapTexts::refuse(MapTexts::reason(map.targetRefusal(code)));
    // Tapping the selected sector again is silent.
    if (code != codeOf(map.selectedSector()))
        playSound(code.empty() ? "sfx_gui_cancel" : "sfx_gui_select");
    KeshMapTraffic::instance().selectSector(code);
    dispatch(CHANGE);
}

void MapTargetControl::setMode(TargetMode mode) {
    if (mapData().targetMode() == mode)
        return;
    playSound("sfx_gui_click");
    // Without a legal stored target no mode request is sent; the player is asked to pick a sector
    // first.
    if (mode == TargetMode::Manual && !mapData().legal(mapData().player().manualTargetCode))
        return beginChoice(Kind::Manual);
    KeshMapTraffic::instance().requestKeshMapSetTargetMode(mode);
    beginRequest(Kind::Mode);
}

void MapTargetControl::beginChoice(Kind kind) {
    const KeshMap& map = mapData();
    const MapPlayer& player = map.player();
    if (_pending != Kind::None || player.comebackLocked || !map.group())
        return;
    _choosing = kind;
    // The choice opens on the stored target if that is still legal: with the priority codes "A3"
    // and "B1" the candidate is "A3". With no stored code, or an illegal one, it starts empty.
    const std::string first = kind == Kind::Manual                 ? player.manualTargetCode
                              : player.priorityTargetCodes.empty() ? ""
                                                                   : player.priorityTargetCodes.front();
    KeshMapTraffic::instance().selectSector(map.legal(first) ? first : "");
    dispatch(CHANGE);
}

void MapTargetControl::endChoice(bool keepSelection) {
    _choosing = Kind::None;
    if (!keepSelection)
        KeshMapTraffic::instance().selectSector("");
    dispatch(CHANGE);
}

void MapTargetControl::confirm() {
    const KeshMap& map = mapData();
    const std::string code = codeOf(map.selectedSector());
    // Checked again, since the map can have changed after the tap.
    if (!map.legal(code))
        return MapTexts::refuse(MapTexts::reason(map.targetRefusal(code)));
    playSound("sfx_gui_click_wet");
    if (_choosing == Kind::Priority)
        KeshMapTraffic::instance().requestKeshMapSetPriorityTarget(code);
    else if (code != codeOf(map.currentTarget()))
        KeshMapTraffic::instance().requestKeshMapSetManualTarget(code);
    else
        return endChoice(true);
    // _choosing stays set until the answer, so a failed request leaves the choice open for another
    // try.
    beginRequest(_choosing);
}

void MapTargetControl::beginRequest(Kind kind) {
    _pending = kind;
    dispatch(CHANGE);
}

void MapTargetControl::onAnswer(Kind kind, const LadderAnswer& answer) {
    // An answer of another kind leaves the pending request alone. This must come before
    // beginChoice() below, which does nothing while a request is pending.
    if (_pending == kind)
        _pending = Kind::None;
    // The start of the text keys below, as in "kesh_map_target_mode_updated" or
    // "kesh_map_manual_target_saved".
    const char* const subject = kind == Kind::Mode     ? "kesh_map_target_mode"
                                : kind == Kind::Manual ? "kesh_map_manual_target"
                                                       : "kesh_map_priority_target";
    if (answer.success) {
        MapTexts::toast(getString(concat(subject, kind == Kind::Mode ? "_updated" : "_saved")));
        if (_choosing == kind)
            _choosing = Kind::None;
    } else {
        MapTexts::refuse(
            MapTexts::filled(concat(subject, "_request_failed"), "###", MapTexts::reason(answer.reasonCode)));
        // A code that matches no known refusal gives no value, so it opens no choice and raises no
        // STATE_STALE.
        const std::optional<LadderRefusal> refusal = fromWireName<LadderRefusal>(answer.reasonCode);
        // ManualTargetRequired has two effects: it opens the manual choice and, being among
        // REFRESH_REASONS, also raises STATE_STALE.
        if (kind == Kind::Mode && refusal == LadderRefusal::ManualTargetRequired)
            beginChoice(Kind::Manual);
        if (refusal && std::ranges::count(REFRESH_REASONS, *refusal) > 0)
            dispatch(STATE_STALE);
    }
    dispatch(CHANGE);
}

void MapTargetControl::syncWithState(bool isAnotherMap) {
    const KeshMap& map = mapData();
    // A request made on another map no longer blocks the buttons.
    if (isAnotherMap)
        _pending = Kind::None;
    if (!isChoosing())
        return;
    if (isAnotherMap || !map.group() || map.player().comebackLocked ||
        (_choosing == Kind::Priority && !map.player().canSetPriority))
        _choosing = Kind::None;
    // The selection is cleared when the choice has just ended or its candidate is no longer legal;
    // a legal candidate survives the new snapshot. Nothing is dispatched here, so the caller has
    // to refresh.
    if (!isChoosing() || !map.legal(codeOf(map.selectedSector())))
        KeshMapTraffic::instance().selectSector("");
}

}  // namespace brannoc
