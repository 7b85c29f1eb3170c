/*
 * Lays out a button for one ticket: reference and preview on two lines, and a status badge beside
 * them. Positions are worked out for reading from left to right and passed with the row's width
 * through the reading helpers, which adapt them to the reading direction.
 */
#include "client/ui/menu/support/SupportTicketRow.h"

#include "client/lang/TextManager.h"
#include "client/ui/general/Reading.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/core/Text.h"
#include "protocol/Support.h"

namespace brannoc {
namespace {

constexpr double HEIGHT = 104;
constexpr double PADDING = 16;
constexpr double LINE_HEIGHT = 34;
constexpr double BADGE_HEIGHT = 48;
constexpr double BADGE_SHARE = 0.32;
constexpr double MAX_BADGE_WIDTH = 320;
constexpr Color MUTED = 0xBBD6E6;

const char* badgeStyle(const SupportTicket& ticket) {
    // Tested first, so a ticket that awaits the player gets this style whatever isResolved says.
    if (ticket.awaitsPlayer())
        return styles::SIMPLE_CALL_TO_ACTION_BUTTON;
    return ticket.isResolved() ? styles::SIMPLE_POSITIVE_BUTTON : styles::SIMPLE_BUTTON;
}

// Blank lines vanish too: "a\r\n\r\nb" becomes "a b".
std::string onOneLine(const std::string& text) {
    std::vector<std::string> lines = split(replaceAll(text, "\r", "\n"), "\n");
    std::erase(lines, "");
    return join(lines, " ");
}

}  // namespace

SupportTicketRow::SupportTicketRow(const SupportTicket& ticket, double rowWidth)
    : Button("", ticket.unread ? styles::SIMPLE_CALL_TO_ACTION_BUTTON : styles::SIMPLE_BUTTON) {
    setName(concat(ticket.id));
    setSize(rowWidth, HEIGHT);
    const double innerWidth = rowWidth - 2 * PADDING;
    // A row 800 wide has 768 inside and a badge of about 246; the cap of 320 takes over above an
    // inner width of 1000.
    const double badgeWidth = std::min(innerWidth * BADGE_SHARE, MAX_BADGE_WIDTH);

    const auto badge =
        addChild(make<Button>(TextManager::getString(concat("support_", ticket.status.word())), badgeStyle(ticket)));
    // The badge is itself a button, and would otherwise take presses meant for the row.
    badge->setTouchable(false);
    badge->setSize(badgeWidth, BADGE_HEIGHT);
    badge->setPosition(readingX(rowWidth - PADDING - badgeWidth, badgeWidth, rowWidth), (HEIGHT - BADGE_HEIGHT) / 2);

    Rect line = readingArea({PADDING, PADDING, innerWidth - badgeWidth - PADDING, LINE_HEIGHT}, rowWidth);
    addChild(make<TextBox>(line, (ticket.unread ? "● " : "") + ticket.reference,
                           TextBoxFormat::title(24).singleLine().shrinkTo(18)));
    line.y += LINE_HEIGHT;
    const std::string preview = onOneLine(ticket.preview);
    addChild(make<TextBox>(line, preview, TextBoxFormat::body(20, MUTED).followingText(preview).singleLine()));
}

}  // namespace brannoc
