#pragma once

/// What the lobby's views may ask of the lobby that holds them. The lobby scene answers; a view finds it as an
/// ancestor, and is not in a lobby when there is none.

#include <optional>

namespace brannoc {

class Sprite;
struct RetentionRewards;

class LobbyHost {
public:
    /// The lobby itself: overlays go on top of it, and it raises the requests and news of LobbyEvents.h.
    virtual Sprite& scene() = 0;
    /// The tutorial may hold the player back from the battle button.
    virtual bool tutorialBattleStartAllowed() const = 0;
    /// The daily rewards' status; nothing until this lobby has had an answer.
    virtual const std::optional<RetentionRewards>& dailyRewardsStatus() const = 0;

protected:
    ~LobbyHost() = default;
};

}  // namespace brannoc
