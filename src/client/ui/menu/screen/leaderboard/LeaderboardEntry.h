#pragma once

/// A player's row on a leaderboard: the rank, the name and a report button, with room for a board's own columns. On a
/// screen held upright the row is narrower: the columns at its end keep their distance from it, and the board's columns
/// between the name and them stand on a second line, under the name.

#include "client/ui/text/TextBoxFormat.h"
#include "platform/controls/LayoutGroup.h"

#include <vector>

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
    /// Held upright.
    static constexpr double UPRIGHT_WIDTH = 640;
    static constexpr double SECOND_LINE_HEIGHT = 44;

    /// Where a column stands in the upright arrangement.
    enum class Place { AtTheEnd, UnderTheName };

    struct Look {
        /// As for LeaderboardRank.
        std::string_view color = "blue";
        bool showsTag = false;
    };

    LeaderboardEntry(int rank, const PlayerCard& player, const Look& look);

    const std::string& targetPlayerTag() const { return _playerTag; }
    bool isMe() const;

    // These centre what they add on the row's height, or on the second line's.
    void addColumn(double x, Ref<DisplayObject> content, Place place);
    /// By its origin rather than by its bounds.
    void addAtOrigin(double x, Ref<DisplayObject> content, Place place);
    void addText(double x, double width, std::string text, const TextBoxFormat& format, Place place);

    /// Lays the row out for a screen held upright or sideways.
    void arrange(bool upright);

private:
    struct Column {
        Weak<DisplayObject> content;
        /// Held sideways.
        Point at;
        Place place;
        /// A text as high as its line.
        bool spansLine;
    };

    void addFixed(double x, const Ref<DisplayObject>& content);
    void remember(const Ref<DisplayObject>& content, Place place, bool spansLine = false);
    void addNames(const PlayerCard& player, bool showsTag);
    void showPlayerIndicator();

    std::string _playerTag;
    double _height;
    Weak<DisplayObject> _reportButton;
    std::vector<Column> _columns;
    bool _upright = false;
};

}  // namespace brannoc
