#pragma once

#include "platform/controls/ScrollContainer.h"

namespace brannoc {

/// The messages of `ClanData`. While it shows the newest one, it follows those that come and marks them read.
class ClanChatList final : public ScrollContainer {
public:
    explicit ClanChatList(double width);

    /// Draws only the rows that have changed.
    void refresh(bool jumpToEnd = false);
    /// How far the server knows the player to have read.
    void setLastRead(std::int64_t messageId) { _lastRead = messageId; }
    /// On this device, for this account.
    void toggleMute(int userId);

private:
    struct Viewport {
        bool toEnd = false;
        /// Kept otherwise.
        double fromEnd = 0;
    };

    bool isNearEnd();
    double distanceFromEnd();
    void placeViewport(Viewport viewport);
    void applyViewport(Viewport viewport);
    void showNote(std::string_view key, Color color);
    void syncRows();
    void markRead();

    double _rowWidth;
    std::int64_t _lastRead = 0;
    Timer _settling;
};

}  // namespace brannoc
