/*
 * Two upright tabs switch between the decks and the inventory. The choice is a single flag that
 * select changes and announces with CHANGE, while restyle redraws both tabs from it and locks the
 * inventory tab when the inventory is not unlocked. Changes in wild cartridges, balances or stats
 * bring a restyle, so a lock can also turn the player back to the decks.
 */
#include "client/ui/menu/screen/weaponry/SectionTabs.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace brannoc {
namespace {

constexpr Point TAB_SIZE{72, 144};
constexpr double TAB_GAP = 10;
constexpr Point LABEL_SIZE{128, 32};

}  // namespace

SectionTabs::SectionTabs() : LayoutGroup(VerticalLayout{.gap = TAB_GAP}) {
    // From the right, the tabs hang from the screen's right edge: the whole column is mirrored, and each label turned
    // back so that it reads downwards.
    if (isRightToLeft())
        setScaleX(-1);
}

void SectionTabs::initialize() {
    _decks = addTab("decks", false);
    _inventory = addTab("inventory", true);
    restyle();
    listen(WildCartridgeManager::instance(), CHANGE, &SectionTabs::restyle);
    listen(Hub::events(), UPDATE_USER_BALANCES, &SectionTabs::restyle);
    listen(Hub::events(), UPDATE_USER_STATS, &SectionTabs::restyle);
}

void SectionTabs::select(bool inventory) {
    // Choosing the section already showing raises no CHANGE, so listeners need not guard against
    // repeats.
    if (std::exchange(_showsInventory, inventory) == inventory)
        return;
    restyle();
    dispatch(CHANGE);
}

Ref<Button> SectionTabs::addTab(const std::string& name, bool inventory) {
    const auto tab = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    tab->setName(name);
    tab->setSize(TAB_SIZE.x, TAB_SIZE.y);
    tab->setSkin(make<Image>(keshTexture("equipment_tab_disabled")), ControlState::Disabled);
    listen(*tab, TRIGGERED, [this, inventory] {
        playSound("sfx_gui_click");
        select(inventory);
    });

    const auto label = tab->addChild(BattlePassView::label(TextManager::getString("inventory_tab_" + name),
                                                           LABEL_SIZE.x, LABEL_SIZE.y, 20, COLOR_BLACK));
    label->setName("equipment_section_label");
    label->alignPivot();
    // A quarter turn makes the label of 128 by 32 take up 32 by 128, which fits the tab of 72 by
    // 144.
    label->setRotation(-PI / 2);
    if (isRightToLeft())
        label->setScaleX(-1);
    label->setPosition(TAB_SIZE * 0.5);
    return tab;
}

// Both tabs must exist before this runs. If the inventory is showing when it locks, select calls
// this method once more; the flag is then already false, so the inner select returns at once and
// CHANGE is raised a single time.
void SectionTabs::restyle() {
    const auto skin = [](bool selected) {
        return make<Image>(keshTexture(selected ? "equipment_tab_selected" : "equipment_tab_up"));
    };
    _decks->setSkin(skin(!_showsInventory));
    _inventory->setSkin(skin(_showsInventory));
    _inventory->setEnabled(WildCartridgeManager::instance().unlocked());
    if (!_inventory->isEnabled())
        select(false);
}

}  // namespace brannoc
