/*
 * Adds an options button and its pop-up menu to the plain row, which keeps the tick and the
 * status. Choosing a profile is passed on as an event for BuddyList to handle, while removing and
 * blocking go straight to FriendTraffic. Both of these also take the tick away, and the CHANGE
 * this raises removes the friend from the list's selection before the server has answered.
 */
#include "client/ui/menu/friends/BuddyRow.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "platform/display/Touch.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double OPTIONS_WIDTH = 56;
constexpr Point ENTRY_SIZE{250, 62};
constexpr double ENTRY_GAP = 8;
constexpr double UNAVAILABLE_TOAST_SECONDS = 0.9;

}  // namespace

BuddyRow::BuddyRow(BuddyData buddy, double width, bool isBlockedRow)
    : BuddyRowPlain(std::move(buddy), width, OPTIONS_WIDTH), _isBlockedRow(isBlockedRow) {
    _optionsButton = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    _optionsButton->setName("buddy_options_btn");
    _optionsButton->setIcon(keshTexture("icon_more"));
    _optionsButton->setSize(OPTIONS_WIDTH, HEIGHT);
    // In a row 518 wide the button starts at 518 - 56 = 462, in the strip the base class was told
    // to reserve; readingX() moves it to the other end for a right-to-left language.
    _optionsButton->setX(readingX(width - OPTIONS_WIDTH, OPTIONS_WIDTH, width));
}

void BuddyRow::initialize() {
    BuddyRowPlain::initialize();
    listen(*_optionsButton, TRIGGERED, &BuddyRow::showOptions);
    // The tick box of an unavailable friend is disabled, so the row itself catches the tap and
    // tells why. A tap on the options button is left out, since its menu works for unavailable
    // friends too.
    listen(*this, TAPPED, [this](const Touch& touch) {
        if (!buddy().isAvailable() && !touch.isOn(*_optionsButton)) {
            playSound("sfx_gui_fail");
            Toast::show(getString(unavailableMessageKey()), UNAVAILABLE_TOAST_SECONDS);
        }
    });
}

std::string BuddyRow::caption() const {
    // A friend with a clan reads like "Ann  |  Foxes"; without one no separator is left hanging.
    return buddy().clanName.empty() ? buddy().name : concat(buddy().name, "  |  ", buddy().clanName);
}

void BuddyRow::showOptions() {
    // A second press on the button closes the menu. _options is a weak handle, so a callout that
    // went away by other means counts as closed and the next press opens a new one.
    if (_options)
        return _options.disposeAndReset();
    const auto menu = make<LayoutGroup>(VerticalLayout{.gap = ENTRY_GAP});
    const auto addEntry = [&](std::string_view key, std::string_view icon, const char* style,
                              std::function<void()> action) {
        const auto entry = menu->addChild(make<Button>(getString(key), style));
        entry->setIcon(keshTexture(icon));
        entry->setSize(ENTRY_SIZE.x, ENTRY_SIZE.y);
        // The menu is closed before the action runs, so that the question asked by
        // confirmRemoval() does not appear with the menu still open.
        listen(*entry, TRIGGERED, [this, action] {
            _options.disposeAndReset();
            action();
        });
    };
    addEntry("profile", "friend_icon_info", styles::SIMPLE_BUTTON, [this] { dispatch(PROFILE_CHOSEN); });
    // A blocked player's row offers no removal, just the profile and the block switch.
    if (!_isBlockedRow)
        addEntry("buddy_remove", "friend_icon_remove", styles::SIMPLE_DANGER_BUTTON, [this] { confirmRemoval(); });
    addEntry(buddy().isBlocked ? "buddy_unblock" : "buddy_block", "friend_icon_block", styles::SIMPLE_DANGER_BUTTON,
             [this] { toggleBlock(); });
    // The button sits at the end of the row, so inward is left in a left-to-right language and
    // right in the other.
    const Side inward = isRightToLeft() ? Side::Right : Side::Left;
    _options = Callout::show(menu, *_optionsButton, {.sides = {inward, Side::Bottom, Side::Top}});
}

void BuddyRow::confirmRemoval() {
    // The question outlives its row whenever the list is built again.
    const auto remove = [name = buddy().name, row = Weak<BuddyRow>(this)] {
        playSound("sfx_gui_click");
        FriendTraffic::instance().requestFriendRemove(name);
        // A removed friend is no longer invited, even before the list comes back without them.
        if (row)
            row->setSelected(false);
    };
    Alert::show({.title = getString("buddy_remove_confirm_title"),
                 .message = replaceFirst(getString("buddy_remove_confirm_body"), "###",
                                         StringUtil::nameInSentence(buddy().name)),
                 .buttons = {{getString("cancel")}, {getString("buddy_remove"), remove, styles::DANGER_BUTTON}}});
}

void BuddyRow::toggleBlock() {
    playSound("sfx_gui_click");
    // Unticked at once, so that an invitation sent before the list is rebuilt leaves this player
    // out. Blocking asks no question first, unlike removal.
    setSelected(false);
    FriendTraffic& friends = FriendTraffic::instance();
    if (buddy().isBlocked) {
        friends.requestFriendUnblock(buddy().name);
    } else {
        friends.requestFriendBlock(buddy().name);
    }
}

}  // namespace brannoc
