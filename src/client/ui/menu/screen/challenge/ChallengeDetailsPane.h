#pragma once

/// The challenge's rules or its board, in a modal pane that follows the manager.

#include "client/ui/menu/component/CatalogPane.h"
#include "client/ui/menu/profile/ProfileOpener.h"

namespace brannoc {

class TextBox;
struct ChallengeLeaderboard;

class ChallengeDetailsPane final : public CatalogPane {
public:
    enum class Tab { Rules, Leaderboard };

    explicit ChallengeDetailsPane(Tab tab);

    Tab tab() const { return _tab; }

private:
    /// A text, over the list of a board if there is one.
    struct Contents {
        bool operator==(const Contents&) const = default;

        std::string text;
        std::shared_ptr<const ChallengeLeaderboard> board = {};
    };

    void initialize() override;
    void onDispose() override;

    void fetchBoardIfDue();
    void render();
    Contents describe() const;
    TextBox& addText(const std::string& text, double top, bool centered);

    Tab _tab;
    Ref<ScrollContainer> _body;
    Contents _shown;
    bool _hasFetched = false;
    /// The occurrence whose final board has been asked for.
    std::int64_t _finalBoardRequestedEvent = 0;
    ProfileOpener _profiles;
};

}  // namespace brannoc
