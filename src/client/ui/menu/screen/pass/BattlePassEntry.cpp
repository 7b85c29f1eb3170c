/*
 * Leads from the menu to the battle pass and shows how many rewards can be claimed. While on the
 * stage it listens to the manager, and each CHANGE runs refresh, which sets its presence, label,
 * badge and shine. A tap either shows the obstacle in a callout or bubbles a request for the
 * pass's screen.
 */
#include "client/ui/menu/screen/pass/BattlePassEntry.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/pass/BattlePassManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerSettings.h"
#include "client/stage/Assets.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/PresentationName.h"
#include "platform/controls/Callout.h"
#include "protocol/BattlePass.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double HEIGHT = 60;
constexpr double PADDING = 18;
constexpr double BADGE_INSET = 4;

BattlePassManager& model() {
    return BattlePassManager::instance();
}

/// Why the pass cannot be opened; empty when it can.
std::string obstacle() {
    const std::optional<PassState>& season = model().current();
    // A missing season reads as loading and an unavailable one as refused. The level is compared
    // only after that: with a minimum of 5, level 4 gets the unlock text and level 5 gets an empty
    // string.
    if (!season || !season->available)
        return getString(season ? wireName(PassRefusal::Unavailable) : "battle_pass_loading");
    return PlayerProgress::level() < season->minimumLevel ? unlocksAtLevelText(season->minimumLevel) : "";
}

}  // namespace

BattlePassEntry::BattlePassEntry() : ShinyButton("", styles::SIMPLE_PREMIUM_BUTTON) {}

void BattlePassEntry::initialize() {
    ShinyButton::initialize();
    setName("battle_pass_button");
    KeshTheme::applyButtonTypography(*this, KeshTheme::titleFormat(20));
    setIcon(keshTexture("icon_ticket"));
    setHorizontalAlign(HAlign::Left);
    setHeight(HEIGHT);
    setPaddingLeft(PADDING);
    setPaddingRight(PADDING);
    setGap(10);
    _badge = addChild(make<SmallBadge>(0, "pink"));
    listen(*this, TRIGGERED, &BattlePassEntry::open);
}

void BattlePassEntry::onAddedToStage() {
    ShinyButton::onAddedToStage();
    // Listening starts before enterMenu, so a CHANGE raised during that call is heard. The refresh
    // after it brings the button up to date even if none was raised.
    listen(model(), BattlePassManager::CHANGE, &BattlePassEntry::refresh);
    model().enterMenu();
    refresh();
}

// Off the stage it would sweep for nobody.
void BattlePassEntry::onRemovedFromStage() {
    ShinyButton::onRemovedFromStage();
    unlisten(model(), BattlePassManager::CHANGE);
    setShining(false);
}

void BattlePassEntry::arrange() {
    ShinyButton::arrange();
    // Sets the badge over the top right corner: one 30 by 30 reaches 11 units past the right edge
    // and 11 above the top.
    _badge->setPosition(actualWidth() - _badge->width() / 2 - BADGE_INSET, BADGE_INSET - _badge->height() / 2);
    // Over the label and the icon, which the button may have made after it.
    setChildIndex(_badge, numChildren() - 1);
}

void BattlePassEntry::refresh() {
    const std::optional<PassState>& season = model().current();
    setPresent(model().visibleEntry());
    setLabel(presentationName(season && season->available ? season->presentation : Presentation(),
                              PlayerSettings::language(), getString("battle_pass_title")));
    _badge->updateValue(model().claimableCount());
    setShining(model().visibleEntry() && isOnStage() && model().claimableCount() > 0);
    invalidate();
}

void BattlePassEntry::open() {
    // Comes before obstacle, which then judges the state as this call leaves it.
    model().bindAccount();
    if (const std::string reason = obstacle(); !reason.empty()) {
        playSound("sfx_gui_click");
        TextCallout::show(reason, *this);
        return;
    }
    playSound("sfx_gui_select");
    bubble(SCREEN_REQUEST, {SCREEN_ID_BATTLE_PASS});
}

}  // namespace brannoc
