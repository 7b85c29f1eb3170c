#pragma once

/// The base of the screens that list players on a board, under a header band.

#include "client/ui/menu/profile/ProfileOpener.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

class LeaderboardEntry;

class LeaderboardScreen : public MenuScreenAbstract {
public:
    void resizeViewport() override;

protected:
    /// The middle of the header's row and its distance from the sides, within the visible area.
    static constexpr double HEADER_Y = 122;
    static constexpr double HEADER_MARGIN = 40;
    /// Above the board.
    static constexpr double HEADER_BAND = 170;

    void setUp() override;
    void onDispose() override;
    /// Of the design's height, which an upright screen scales.
    virtual double headerBand() const { return HEADER_BAND; }

    /// Its origin is the left end of the header's row.
    Sprite& header() const { return *_header; }
    /// Null until `addBoard`.
    ScrollContainer* board() const { return _board; }
    void addBoard();
    /// A tap on it opens the player's profile.
    void addEntry(const Ref<LeaderboardEntry>& entry);

private:
    Ref<Sprite> _header;
    Ref<ScrollContainer> _board;
    Ref<DisplayObject> _frame;
    ProfileOpener _profiles;
};

}  // namespace brannoc
