#include "client/ui/general/ChatBubble.h"

#include "client/main/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double WIDTH_SHARE = 0.78;
constexpr double MAX_WIDTH = 620;
constexpr double PADDING = 14;
constexpr double HEAD_HEIGHT = 28;
constexpr double TIME_WIDTH = 70;
constexpr Rect BUBBLE_GRID{18, 18, 12, 12};
constexpr Color MUTED_COLOR = 0xA3A3A3;
constexpr Color TIME_COLOR = 0xBBD6E6;
constexpr char ZERO_WIDTH_NON_JOINER[] = "\u200C";

/// What a player wrote runs in the direction of its own first letter.
TextBoxFormat formatFor(const std::string& body) {
    return TextBoxFormat::global(20).followingText(body);
}

/// With a little to spare, so that rounding cannot wrap the last word.
double naturalWidth(const std::string& text, const TextBoxFormat& format) {
    return make<TextBox>(text, format.singleLine())->width() + 2;
}

}  // namespace

ChatBubble::ChatBubble(const ChatLine& line, double rowWidth) {
    const std::string text = replaceFirst(line.body, ZERO_WIDTH_NON_JOINER, " ");
    const TextBoxFormat nameFormat =
        TextBoxFormat::global(18, line.senderColor).aligned(HAlign::Left).singleLine().digitsAsWritten();
    const double wanted =
        std::max(naturalWidth(text, formatFor(text)), naturalWidth(line.sender, nameFormat) + TIME_WIDTH);
    const double bubbleWidth = std::min({wanted + 2 * PADDING, rowWidth * WIDTH_SHARE, MAX_WIDTH});
    const double textWidth = bubbleWidth - 2 * PADDING;
    const double left = line.isOwn ? rowWidth - bubbleWidth : 0;
    const char* skin = line.isMuted ? "chat_bubble_muted" : line.isOwn ? "chat_bubble_own" : "chat_bubble_other";
    const auto bubble = addChild(make<Image>(keshTexture(skin), BUBBLE_GRID));
    bubble->setX(left);

    const Rect head{left + PADDING, PADDING / 2, textWidth - TIME_WIDTH, HEAD_HEIGHT};
    addChild(make<TextBox>(head, line.sender, nameFormat));
    if (line.createdAt > 0) {
        // A 24-hour clock in ASCII digits in every language.
        const DateTime time = localDateTime(line.createdAt);
        addChild(make<TextBox>(Rect{head.right(), head.y, TIME_WIDTH, HEAD_HEIGHT},
                               formatText("{:02}:{:02}", time.hour, time.minute),
                               TextBoxFormat::global(16, TIME_COLOR).aligned(HAlign::Right).digitsAsWritten()));
    }
    const auto body = addChild(make<TextBox>(Rect{head.x, head.bottom(), textWidth, 0}, text, formatFor(text)));
    if (line.isMuted)
        body->setColor(MUTED_COLOR);
    body->autoSizeVertically();
    bubble->setSize(bubbleWidth, head.bottom() + body->height() + PADDING);
    setSize(rowWidth, bubble->height());
}

}  // namespace brannoc
