#pragma once

/// A newcomer's first duels against the local server, in virtual time: each one's outcome is given, and what it
/// pays, the chests that it brings and the upgrades that they make possible are the server's own. Between duels the
/// newcomer does what the lobby shows them: opens what is ready, starts the next chest, and upgrades what they can.

#include <vector>

#include "battle/config/Rarity.h"
#include "localserver/transport/ScriptedClient.h"
#include "platform/core/Clock.h"
#include "platform/core/TemporaryFolder.h"

namespace brannoc::localserver {

class FirstHour {
public:
    /// After the lessons: the duels begin with what the three tutorial battles have paid.
    /// One who never upgrades a card has only what the duels pay.
    explicit FirstHour(bool upgrades = true);
    ~FirstHour();

    struct Duel {
        int level = 0;  // after the duel and what followed it
        int medals = 0;
        bool chest = false;      // a win that brought one
        bool slotsFull = false;  // a win that found no room for one
    };

    /// A duel of `minutes`, and the minute in the lobby after it.
    Duel play(bool won, int minutes = 4);
    /// Duels won in turn, from the first, so that `winShare` of them are won by the end of each stretch.
    std::vector<Duel> playMany(int duels, double winShare);

    int level();
    /// The cards that the newcomer has never had, of these rarities and of arenas up to this one.
    std::vector<std::string> unseen(int arena, const std::vector<battle::Rarity>& rarities);

private:
    void lookAfterChests();
    void upgradeWhatCan();

    TemporaryFolder _folder;
    VirtualClock _clock;
    std::unique_ptr<Server> _server;
    std::unique_ptr<ScriptedClient> _player;
    bool _upgrades;
    int _requests = 0;
};

}  // namespace brannoc::localserver
