#pragma once

/// A player's row on a leaderboard: the rank, the name and a report button, with room for a board's own columns.

#include "client/ui/text/TextBoxFormat.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class TextBox;
struct PlayerCard;

/// The row of a player with a tag was tapped, and not dragged.
inline constexpr EventType<> PROFILE_TRIGGERED{"profileTriggered"};

class LeaderboardEntry final : public LayoutGroup {
public:
    static constexpr double WIDTH = 960;
    /// Where the room between the name and the report button begins.
    static constexpr double COLUMNS_LEFT = 380;

    struct Look {
        /// As for LeaderboardRank.
        std::string_view color = "blue";
        bool showsTag = false;
    };

    LeaderboardEntry(int rank, const PlayerCard& player, const Look& look);

    const std::string& targetPlayerTag() const { return _playerTag; }
    bool isMe() const;

    // Both centre what they add on the row's height.
    void addColumn(double x, Ref<DisplayObject> content);
    void addText(double x, double width, std::string text, const TextBoxFormat& format);

private:
    void addNames(const PlayerCard& player, bool showsTag);
    void showPlayerIndicator();

    std::string _playerTag;
    double _height;
    Weak<DisplayObject> _reportButton;
};

}  // namespace brannoc
