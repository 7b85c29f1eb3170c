#pragma once

/// The ladder's standings: the player's own group, and the season's top clans.

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "protocol/Ladder.h"

namespace brannoc {

class ScrollContainer;

class MenuKeshMapLeaderboardScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;

private:
    void setUp() override;
    void onDispose() override { _profile.disposeAndReset(); }

    void requestStandings(LadderScope scope);
    void onStandings(const LadderStandings& answer);
    void render();
    void addHeader();
    void addList();
    Ref<Sprite> makeRow(const LadderStanding& entry);
    void openProfile(const std::string& tag);
    /// The locale key of what stands in place of the rows; empty when there are rows.
    std::string statusKey() const;

    LadderScope _scope = LadderScope::Group;
    int _pendingRequestId = 0;
    /// A refusal with no reason until an answer comes.
    LadderStandings _answer;
    Rect _visible;
    Ref<Sprite> _view;
    Weak<ScrollContainer> _list;
    Weak<DisplayObject> _profile;
};

}  // namespace brannoc
