#pragma once

/// The challenge event: its banner, the run's losses and chests, and the way into the next battle. It keeps no data of
/// its own.

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/screen/challenge/ChallengeDetailsPane.h"

namespace brannoc {

class ChallengeActionPanel;
class ChallengeRoad;
class Check;
class Image;

class MenuChallengeScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;

private:
    void setUp() override;
    void onDispose() override;
    void addHeader();
    void addLossMarks();

    void render();
    void updateBanner();
    void fitBanner();
    bool isOccupied() const;
    void showDetails(ChallengeDetailsPane::Tab tab);
    void maybeOpenResultsLeaderboard();
    void presentChest();

    Ref<Button> _back;
    Ref<TextBox> _title;
    Ref<LayoutGroup> _headerButtons;
    Ref<Image> _banner;
    Rect _bannerRoom;
    Ref<Sprite> _defeats;
    std::vector<Ref<Check>> _lossMarks;
    Ref<ChallengeRoad> _road;
    Ref<ChallengeActionPanel> _actions;

    Weak<ChallengeDetailsPane> _details;
    Weak<DisplayObject> _chestOpening;
    /// The occurrence whose board the player has seen in its results window.
    std::int64_t _resultsLeaderboardEvent = 0;
    bool _isLeaving = false;
};

}  // namespace brannoc
