/*
 * Lays out one chat message in a single pass: it makes the time, name and body, measures them, and
 * sizes the bubble and then the row from the results. The order matters, as the name gets the room
 * the time leaves, and the bubble's height is known only once the body has wrapped. Nothing is
 * kept for a later layout, so a new row width needs a new bubble.
 */
#include "client/ui/general/ChatBubble.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double SIDE_PADDING = 10;
constexpr double WIDTH_SHARE = 0.78;
constexpr double MIN_LARGEST_WIDTH = 240;
constexpr double MAX_WIDTH = 620;
constexpr double MIN_WIDTH = 140;
constexpr double HORIZONTAL_PADDING = 16;
constexpr double TOP_PADDING = 8;
constexpr double BOTTOM_PADDING = 10;
constexpr double HEADER_HEIGHT = 27;
constexpr double HEADER_GAP = 3;
constexpr double HEADER_TEXT_GAP = 14;
// The body starts at 8 + 27 + 3 = 38 units below the bubble's top.
constexpr double BODY_TOP = TOP_PADDING + HEADER_HEIGHT + HEADER_GAP;
constexpr double MIN_NAME_WIDTH = 100;
constexpr double MAX_TIME_WIDTH = 72;
constexpr double ROW_MIN_HEIGHT = 42;
constexpr double ROW_TOP = 4;
constexpr Rect BUBBLE_GRID{20, 20, 8, 8};
constexpr Color MUTED_COLOR = 0xA3A3A3;
constexpr Color TIME_COLOR = 0x8E9AAF;
constexpr char ZERO_WIDTH_NON_JOINER[] = "\u200C";

/// With a little to spare, so that rounding cannot wrap the last word.
double naturalWidth(const std::string& text, const TextBoxFormat& format) {
    // The text box is made only to be measured on one line, and is not displayed.
    return make<TextBox>(text, format.singleLine())->width() + 2;
}

}  // namespace

ChatBubble::ChatBubble(const ChatLine& line, double rowWidth) {
    // The widest the bubble may be: 468 for a row of 600, the cap of 620 for a row of 1000, and
    // the floor of 240 for a row of 300, where the share would give 234.
    const double largest = std::min(MAX_WIDTH, std::max(MIN_LARGEST_WIDTH, WIDTH_SHARE * rowWidth));
    const double inner = largest - 2 * HORIZONTAL_PADDING;

    Ref<TextBox> time;
    if (line.createdAt > 0) {
        // A 24-hour clock, in ASCII digits in every language.
        const DateTime at = localDateTime(line.createdAt);
        time = makeLineUpTo(formatText("{:02}:{:02}", at.hour, at.minute),
                            TextBoxFormat::global(16, TIME_COLOR).aligned(HAlign::Right).digitsAsWritten(),
                            MAX_TIME_WIDTH, HEADER_HEIGHT, 13);
    }
    const double timeWidth = time ? time->width() : 0;
    // The name gets what the time leaves. With the largest width at 240, the inner width is 208,
    // and a time of 72 leaves 208 - 72 - 14 = 122.
    const auto name =
        makeLineUpTo(line.sender, TextBoxFormat::global(22, line.senderColor).aligned(HAlign::Left).digitsAsWritten(),
                     std::max(MIN_NAME_WIDTH, inner - timeWidth - HEADER_TEXT_GAP), HEADER_HEIGHT, 15);

    // What a player wrote runs in the direction of its own first letter.
    const std::string text = replaceFirst(line.body, ZERO_WIDTH_NON_JOINER, " ");
    // The same format serves for measuring and for display; otherwise the measured width might not
    // fit the text.
    const TextBoxFormat bodyFormat =
        (line.isMuted ? TextBoxFormat::body(24, MUTED_COLOR) : TextBoxFormat::global(24)).followingText(text);
    // A short text makes a narrow box, and a long one wraps at the inner width. The height of 0 is
    // replaced by the sizing below, which must come before the height is read.
    const auto body = make<TextBox>(std::min(inner, naturalWidth(text, bodyFormat)), 0, text, bodyFormat);
    body->autoSizeVertically();

    const double header = name->width() + (time ? HEADER_TEXT_GAP + timeWidth : 0);
    // The wider of header and body decides. With a header of 154 and a body of 200, the bubble is
    // 200 + 32 = 232 wide.
    const double width =
        std::max(MIN_WIDTH, std::min(largest, std::max(header, body->width()) + 2 * HORIZONTAL_PADDING));
    const double height = BODY_TOP + body->height() + BOTTOM_PADDING;
    const char* skin = line.isOwn ? (line.isMuted ? "chat_bubble_right_01" : "chat_bubble_right_02")
                                  : (line.isMuted ? "chat_bubble_left_01" : "chat_bubble_left_02");
    const auto bubble = addChild(make<Sprite>());
    bubble->setPosition(line.isOwn ? rowWidth - width - SIDE_PADDING : SIDE_PADDING, ROW_TOP);
    // The skin is added before the texts so that it lies behind them.
    bubble->addChild(make<Image>(keshTexture(skin), BUBBLE_GRID))->setSize(width, height);
    bubble->addChild(name)->setPosition(HORIZONTAL_PADDING, TOP_PADDING);
    if (time)
        bubble->addChild(time)->setPosition(width - HORIZONTAL_PADDING - timeWidth, TOP_PADDING);
    bubble->addChild(body)->setPosition(HORIZONTAL_PADDING, BODY_TOP);
    // The row takes the full width whatever the bubble's, with 4 units above and below: a body 30
    // high gives a bubble of 78 and a row of 86.
    setSize(rowWidth, std::max(ROW_MIN_HEIGHT, height + 2 * ROW_TOP));
}

}  // namespace brannoc
