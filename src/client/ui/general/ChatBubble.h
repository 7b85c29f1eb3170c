#pragma once

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

struct ChatLine {
    std::string sender;
    Color senderColor = COLOR_WHITE;
    std::string body;
    /// In milliseconds; 0 shows no time.
    std::int64_t createdAt = 0;
    bool isOwn = false;
    /// Greyed, for a note that stands in place of a muted player's words.
    bool isMuted = false;
};

/// One message of a conversation: a row with a speech bubble, at the right end for the player's own.
class ChatBubble : public LayoutGroup {
public:
    ChatBubble(const ChatLine& line, double rowWidth);
};

}  // namespace brannoc
