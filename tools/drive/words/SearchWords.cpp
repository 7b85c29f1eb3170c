// A shortcut into the search for a match, whatever the lobby has unlocked.

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/stage/SearchData.h"
#include "drive/Journey.h"
#include "protocol/FriendlyBattles.h"

namespace brannoc::drive {

void addSearchWords(Journey& journey) {
    // The lobby's scene has to be up before the request is made. `offer` stops after this, and
    // `search` goes on from it.
    const auto open = [](Journey& running, Words arguments) {
        running.run("wait scene SCENE_MENU");
        Root::instance()->scenes().request(searchRequest({.mode = WireWord<GameMode>::read(wordAt(arguments, 0))}));
    };
    journey.addCommand("offer", open);
    journey.addCommand("search", [open](Journey& running, Words arguments) {
        open(running, arguments);
        // Where a party can have guests the player still has to choose quick play; for the other
        // modes the request is enough.
        if (maxPartyGuests(fromWireName<GameMode>(arguments[0])) > 0)
            running.run("tap quick_play_btn");
    });
}

}  // namespace brannoc::drive
