#pragma once

/// The ladder's standings: the player's own group, and the season's top clans.

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "platform/core/Value.h"
#include "protocol/Ladder.h"

namespace brannoc {

class MenuKeshMapLeaderboardScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;

private:
    void setUp() override;
    void onDispose() override { _profile.disposeAndReset(); }

    void requestStandings(std::string_view scope);
    void onStandings(const Value& answer);
    void render();
    void addHeader();
    void addList();
    Ref<Sprite> makeRow(const Value& entry);
    void openProfile(const std::string& tag);
    const Value& entries() const;
    /// The locale key of what stands in place of the rows; empty when there are rows.
    std::string statusKey() const;

    std::string_view _scope = LADDER_SCOPE_GROUP;
    int _pendingRequestId = 0;
    Value _answer;
    Rect _visible;
    Ref<Sprite> _view;
    Weak<DisplayObject> _profile;
};

}  // namespace brannoc
