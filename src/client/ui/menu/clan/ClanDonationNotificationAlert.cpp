/*
 * Assembles a popup from one donation notification: the request's progress card, a list of donors,
 * and an OK button that dispatches CLOSE. The constructor does all the work and derives the widths
 * of card, list and donor rows from a single panel width.
 */
#include "client/ui/menu/clan/ClanDonationNotificationAlert.h"

#include "client/lang/LanguageLoader.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/CardName.h"
#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/clan/ClanDonationProgressCard.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/theme/KeshTheme.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double MAX_WIDTH = 680;
constexpr double MARGIN = 20;
constexpr Insets PADDING{.top = 8, .right = MARGIN, .bottom = 18, .left = MARGIN};
constexpr int NAME_SIZE = 17;
constexpr int AMOUNT_SIZE = 18;
constexpr double DONOR_HEIGHT = 38;
constexpr double AMOUNT_WIDTH = 80;
// Limits the height of the list, not its rows; further donors are reached by scrolling.
constexpr std::size_t SHOWN_DONORS = 5;

Ref<LayoutGroup> makeDonorRow(const DonationNotification::Donor& donor, double width) {
    auto row = makeRow(0);
    row->addChild(makeLine({0, 0, width - AMOUNT_WIDTH, DONOR_HEIGHT}, donor.username,
                           TextBoxFormat::global(NAME_SIZE).aligned(readingStart()).digitsAsWritten()));
    // The amount goes in front of the name in a right-to-left language and after it otherwise. A
    // negative amount is shown as +0.
    row->addChildAt(makeLine({0, 0, AMOUNT_WIDTH, DONOR_HEIGHT}, concat("+", std::max(0, donor.amount)),
                             TextBoxFormat::global(AMOUNT_SIZE, SUCCESS_COLOR).leftToRight().digitsAsWritten()),
                    isRightToLeft() ? 0 : 1);
    return row;
}

}  // namespace

ClanDonationNotificationAlert::ClanDonationNotificationAlert(const DonationNotification& notification)
    : Panel(getString("clan_donation_notification_title")) {
    // A fill width of 700 gives 660, while 800 would give 760 and is held to 680.
    const double width = std::min(MAX_WIDTH, fillWidth() - 2 * MARGIN);
    setName(KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE);
    setMaxHeight(fillHeight() - 2 * MARGIN);
    setPadding(PADDING);
    setLayout(VerticalLayout{.gap = CONTROL_GAP, .hAlign = HAlign::Center});

    const DonationRequest& request = notification.request;
    addChild(make<ClanDonationProgressCard>(
        request, width - 2 * MARGIN,
        DonationHeadings{cardName(request.cartridgeId),
                         getString(request.completed ? "clan_donation_notification_completed"
                                                     : "clan_donation_notification_received")}));
    const auto donors = addChild(make<ScrollContainer>(VerticalLayout{}));
    // Height for at least one row and at most five: no donors give 38, three give 114, eight give
    // 190. At a panel width of 680 the padding leaves 640, which the card takes in full; the list
    // takes 620.
    donors->setSize(width - 3 * MARGIN, DONOR_HEIGHT * static_cast<double>(std::clamp<std::size_t>(
                                                           notification.donors.size(), 1, SHOWN_DONORS)));
    // Rows have the same width as the list, so they call for no sideways scrolling.
    for (const DonationNotification::Donor& donor : notification.donors)
        donors->addChild(makeDonorRow(donor, width - 3 * MARGIN));
    addChild(makeButton("ok", 240, [this] {
        playSound("sfx_gui_click");
        dispatch(CLOSE);
    }));
}

}  // namespace brannoc
