// A shortcut into the search for a match, whatever the lobby has unlocked.

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/entry/SearchData.h"
#include "drive/Journey.h"

namespace brannoc::drive {

void addSearchWords(Journey& journey) {
    journey.addCommand("search", [](Journey& running, Words arguments) {
        running.run("wait scene SCENE_MENU");
        Root::instance()->scenes().request(searchRequest({.modeID = wordAt(arguments, 0)}));
    });
}

}  // namespace brannoc::drive
