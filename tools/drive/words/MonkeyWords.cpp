// "monkey N": a player who touches whatever there is, on a bad connection.

#include "client/main/Canvas.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "localserver/transport/MemoryNetwork.h"
#include "platform/controls/Button.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"

namespace brannoc::drive {
namespace {

constexpr double MAX_PAUSE_MS = 500;
constexpr double MAX_DRAG_MS = 600;

void collectButtons(DisplayObject& object, std::vector<DisplayObject*>& buttons) {
    if (!object.isVisible()) {
        return;
    }
    if (dynamic_cast<Button*>(&object) || dynamic_cast<ImageButton*>(&object)) {
        buttons.push_back(&object);
    }
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            collectButtons(*child, buttons);
        }
    }
}

Point anywhere(Random& random) {
    const Rect visible = visibleCanvas();
    return {random.between(0, visible.width), random.between(0, visible.height)};
}

/// Random points alone would seldom get past a dialog.
Point anyButton(Random& random) {
    std::vector<DisplayObject*> buttons;
    collectButtons(stage(), buttons);
    random.shuffle(buttons);
    for (DisplayObject* button : buttons) {
        if (const auto point = reachablePoint(*button)) {
            return *point;
        }
    }
    return anywhere(random);
}

void actAtRandom(Journey& journey, Random& random) {
    const int roll = random.integer(1, 1000);
    if (roll <= 2) {
        journey.game().network().cut();
    } else if (roll <= 30) {
        journey.run("back");
    } else if (roll <= 130) {
        const Point from = anywhere(random);
        const Point to = anywhere(random);
        journey.touch(from, to, random.between(0, MAX_DRAG_MS));
    } else {
        journey.tap(roll <= 350 ? anywhere(random) : anyButton(random));
    }
}

void monkey(Journey& journey, Words arguments) {
    Random random(journey.options().seed);
    Game& game = journey.started();
    for (int left = toNumber(wordAt(arguments, 0)); left > 0; --left) {
        // It has found the way to quit.
        if (!game.isRunning()) {
            game.start();
        }
        actAtRandom(journey, random);
        game.advance(random.between(0, MAX_PAUSE_MS));
    }
}

}  // namespace

void addMonkeyWords(Journey& journey) {
    journey.addCommand("monkey", monkey);
    journey.addProbe("objects", [] { return concat(Object::liveCount()); });
    journey.addProbe("textures", [] { return concat(TexturePage::liveCount()); });
}

}  // namespace brannoc::drive
