/*
 * Lays out a battle pass dialog as one scrolling column of texts, buttons and status icons, and
 * fills such a column with missions in the derived class. The base initialize makes the list that
 * the add methods fill, so it has to run before them. The missions pane renders on each CHANGE and
 * once a second: it rebuilds its rows only if they differ from those shown, then rewrites the
 * captions, so countdowns move without a rebuild.
 */
#include "client/ui/menu/screen/pass/BattlePassDialog.h"

#include "client/manager/pass/BattlePassManager.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/reward/BattlePassStatusIcon.h"
#include "client/ui/menu/screen/pass/PassTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Calendar.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

using BattlePassView::t;

constexpr Point LIST_INSET{20, 10};
constexpr double BUTTON_HEIGHT = 58;
constexpr double STATUS_SIZE = 44;
constexpr Color STATUS_COLOR = 0x193847;

// Weeks count from 1 in steps of seven days: releaseDay 6 falls in week 1 and releaseDay 7 in week
// 2. Modes are named only if the mission lists some.
std::string titleOf(const PassMission& mission) {
    const std::string_view separator = StringUtil::partSeparator();
    const std::string title = concat(t("battle_pass_week", {{"week", mission.releaseDay / 7 + 1}}), separator,
                                     t(mission.countsWins ? "battle_pass_mission_wins" : "battle_pass_mission_battles",
                                       mission.target, {{"target", mission.target}}));
    return mission.modes.empty() ? title : concat(title, separator, pass::modeNames(mission.modes));
}

std::string captionOf(const PassMission& mission, std::int64_t now) {
    const std::string progress = t("battle_pass_mission_progress",
                                   {{"progress", mission.progress}, {"target", mission.target}, {"xp", mission.xp}});
    // Tested before the release time, so a finished mission never shows a countdown.
    if (mission.completed)
        return concat(progress, StringUtil::partSeparator(), t("battle_pass_xp_awarded"));
    return mission.releasesAt <= now
               ? progress
               : concat(progress, StringUtil::partSeparator(),
                        t("battle_pass_releases", {{"time", pass::duration(mission.releasesAt - now)}}));
}

}  // namespace

// At least 80 units of width and 90 of height stay free: a fill size of 1000 by 600 gives a pane
// of 920 by 510.
BattlePassDialog::BattlePassDialog(std::string_view titleKey)
    : CatalogPane(
          titleKey,
          {.width = std::min(960.0, fillWidth() - 80), .height = std::min(580.0, fillHeight() - 90), .styleName = ""}) {
}

void BattlePassDialog::initialize() {
    _list = addChild(make<ScrollContainer>(VerticalLayout{.gap = 14, .hAlign = HAlign::Center}));
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _list->setPosition(LIST_INSET);
    _list->setSize(width() - 2 * LIST_INSET.x, panelContentHeight() - 2 * LIST_INSET.y);
    listen(*_list, SCROLL, [this] { dispatch(SCROLL); });
}

double BattlePassDialog::rowWidth() const {
    return _list->width() - 2 * LIST_INSET.x;
}

void BattlePassDialog::addText(std::string text) {
    _list->addChild(make<TextBox>(rowWidth(), 0, std::move(text), TextBoxFormat::body(22).centered()))
        ->autoSizeVertically();
}

Button& BattlePassDialog::addButton(std::string label, std::function<void(Button&)> action) {
    Button& button = *_list->addChild(BattlePassView::button(std::move(label), rowWidth()));
    button.setHeight(BUTTON_HEIGHT);
    listen(button, TRIGGERED, [action = std::move(action), &button] { action(button); });
    return button;
}

// Begins as an ordinary list button, then overrides the row width and BUTTON_HEIGHT to leave a 44
// by 44 square that carries only the icon.
void BattlePassDialog::addStatus(RewardStatus status, std::function<void(Button&)> action) {
    Button& button = addButton("", std::move(action));
    button.setStyleName(styles::TRANSPARENT_BUTTON);
    button.setSkin(make<Quad>(STATUS_SIZE, STATUS_SIZE, STATUS_COLOR));
    button.setSize(STATUS_SIZE, STATUS_SIZE);
    button.setIcon(make<BattlePassStatusIcon>(status, 28));
}

void BattlePassMissions::initialize() {
    BattlePassDialog::initialize();
    listen(BattlePassManager::instance(), BattlePassManager::CHANGE, &BattlePassMissions::render);
    every(SECOND_MS, [this] { render(); });
    render();
}

void BattlePassMissions::render() {
    const BattlePassManager& model = BattlePassManager::instance();
    if (!model.season())
        return;
    std::vector<Row> rows{{model.season()->intro, true}};
    // The released flag takes part in the comparison below, so a mission whose time has come is
    // rebuilt as enabled even if no CHANGE was raised.
    for (const PassMission& mission : model.season()->missions)
        rows.push_back({mission, mission.completed || mission.releasesAt <= model.now()});
    if (rows != _rows) {
        // Read before the old rows go and put back once the new ones stand, so that a rebuild
        // keeps the player's place.
        const double position = list().verticalScrollPosition();
        _rows = std::move(rows);
        // Has to be emptied before rows are added: an empty _captions marks the intro's turn for
        // its title, and the indexes must match those of _rows.
        _captions.clear();
        list().disposeChildren();
        for (const Row& row : _rows)
            _captions.push_back(addRow(row, _captions.empty() ? t("battle_pass_intro") : titleOf(row.mission)));
        list().setVerticalScrollPosition(position);
    }
    for (std::size_t index = 0; index < _rows.size(); ++index)
        _captions[index]->setText(captionOf(_rows[index].mission, model.now()));
}

Ref<TextBox> BattlePassMissions::addRow(const Row& row, std::string title) {
    const auto group = list().addChild(make<LayoutGroup>(VerticalLayout{.gap = 4, .hAlign = readingStart()}));
    group->setTouchable(false);
    const auto check = group->addChild(make<Check>(std::move(title)));
    check->setMaxWidth(rowWidth());
    check->setSelected(row.mission.completed);
    check->setEnabled(row.released);
    const auto bar = group->addChild(make<ProgressBar>());
    bar->setSize(rowWidth(), 24);
    // Divided as doubles, so 3 of 4 gives 0.75.
    bar->setValue(static_cast<double>(row.mission.progress) / static_cast<double>(row.mission.target));
    bar->setEnabled(row.released);
    // Left empty here, as render writes the caption straight after the rebuild and on each later
    // pass.
    return group->addChild(make<TextBox>(rowWidth(), 30, "", TextBoxFormat::body(17)));
}

}  // namespace brannoc
