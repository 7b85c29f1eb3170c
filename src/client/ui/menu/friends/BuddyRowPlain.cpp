/*
 * Shows one friend and guards the rule that an unavailable one holds no tick. The constructor
 * places the parts, and initialize() then fills them through updateBuddy(), the same path later
 * data takes. Ticks go through setSelected(), which checks availability, and a change of the box
 * is passed on as the row's own CHANGE.
 */
#include "client/ui/menu/friends/BuddyRowPlain.h"

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/text/TextBoxFormat.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double MARGIN = 16;
constexpr double STATUS_ROOM = 44;
constexpr int NAME_SIZE = 23;
constexpr Color DISABLED_COLOR = 0xBBBBBB;

struct Status {
    std::string_view texture;
    std::string_view messageKey;
};

// The first match wins, so a blocked friend who is also offline shows red. An online friend who is
// not in battle has an empty message key, as there is nothing to explain.
Status statusOf(const BuddyData& buddy) {
    if (buddy.isBlocked)
        return {"buddy_status_red", "buddy_blocked"};
    if (!buddy.isOnline)
        return {"buddy_status_gray", "buddy_offline"};
    return buddy.inBattle ? Status{"buddy_status_yellow", "buddy_in_battle"} : Status{"buddy_status_green", ""};
}

}  // namespace

BuddyRowPlain::BuddyRowPlain(BuddyData buddy, double width, double reserved) : _buddy(std::move(buddy)) {
    setBackgroundSkin(make<Image>(keshTexture("leaderboard_entry_bg_blue"), KeshTheme::LIST_ENTRY_SCALE9_GRID));
    setSize(width, HEIGHT);

    // The tick box and the name start where the reading starts; the status and whatever the row reserves end it.
    const bool mirrored = isRightToLeft();
    // For a row 518 wide with 56 reserved this is 518 - 56 - 44 - 16 = 402: the box spans 16 to
    // 418, and the status light is centred at 440 in the 44 before the reserved strip.
    const double checkWidth = width - reserved - STATUS_ROOM - MARGIN;
    _check = addChild(make<Check>());
    _check->setX(readingX(MARGIN, checkWidth, width));
    _check->setSize(checkWidth, HEIGHT);
    _check->setIconPosition(mirrored ? IconPosition::Right : IconPosition::Left);
    _check->setHorizontalAlign(readingStart());
    KeshTheme::applyButtonTypography(*_check, TextBoxFormat::global(NAME_SIZE).digitsAsWritten().textFormat(),
                                     TextBoxFormat::global(NAME_SIZE, DISABLED_COLOR).digitsAsWritten().textFormat());

    _status = addChild(make<Image>(keshTexture(statusOf(_buddy).texture)));
    _status->alignPivot();
    const double statusX = width - reserved - STATUS_ROOM / 2;
    // The pivot was moved by alignPivot(), so a point is placed and not a left edge; hence the
    // width of 0.
    _status->setPosition(readingX(statusX, 0, width), HEIGHT / 2);
}

void BuddyRowPlain::initialize() {
    // The label is set here and not in the constructor, where the virtual caption() would still
    // resolve to this class and miss the override in BuddyRow.
    updateBuddy(_buddy);
    listen(*_check, CHANGE, [this] { dispatch(CHANGE); });
}

void BuddyRowPlain::updateBuddy(const BuddyData& buddy) {
    // Stored first, because caption(), the status and setSelected() below all read _buddy.
    _buddy = buddy;
    _check->setLabel(caption());
    _check->setEnabled(_buddy.isAvailable());
    _status->setTexture(keshTexture(statusOf(_buddy).texture));
    // Looks pointless but applies the availability rule to the present tick: a friend who has just
    // gone into an unavailable state loses it here.
    setSelected(isSelected());
}

bool BuddyRowPlain::isSelected() const {
    return _check->isSelected();
}

void BuddyRowPlain::setSelected(bool selected) {
    _check->setSelected(selected && _buddy.isAvailable());
}

std::string_view BuddyRowPlain::unavailableMessageKey() const {
    return statusOf(_buddy).messageKey;
}

}  // namespace brannoc
