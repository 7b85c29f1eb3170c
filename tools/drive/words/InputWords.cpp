// The finger, the wheel and the keys.

#include "drive/Journey.h"
#include "platform/display/Stage.h"

namespace brannoc::drive {
namespace {

constexpr double DEFAULT_DRAG_MS = 300;

// Gives the input from within the loop's protection and then ticks once, so that the game has
// dealt with it before the next input or line of the script.
void act(Journey& journey, const std::function<void()>& input) {
    journey.started();
    loop().runProtected(input);
    journey.game().tick();
}

void key(Journey& journey, Words arguments) {
    // A name stands for a series of presses. `clear` is control with A, which selects the whole
    // text, and then Delete.
    const std::map<std::string, std::vector<KeyPress>> keys{
        {"enter", {{Key::Enter}}},
        {"backspace", {{Key::Backspace}}},
        {"clear", {{.key = Key::Character, .character = 'a', .control = true}, {Key::Delete}}}};
    const auto found = keys.find(wordAt(arguments, 0));
    if (found == keys.end()) {
        throw JourneyError("there is no such key");
    }
    for (const KeyPress& press : found->second) {
        // Each press has a tick of its own, so the selection is made before Delete arrives.
        act(journey, [&] { stage().keyboard().press(press); });
    }
}

void type(Journey& journey, Words arguments) {
    // Waits for the focus, so that a script can type straight after tapping a field.
    if (!journey.started().waitFor(Journey::DEFAULT_WAIT_MS, [] { return stage().keyboard().focus() != nullptr; })) {
        throw JourneyError("nothing has the keyboard");
    }
    // The script's line was split into words, so the text is put together again before its quotes
    // come off.
    act(journey, [&] { stage().keyboard().type(unquoted(joined(arguments))); });
}

}  // namespace

void addInputWords(Journey& journey) {
    journey.addCommand("tap", [&](Journey&, Words arguments) { journey.tap(journey.reach(wordAt(arguments, 0))); });
    journey.addCommand("hold", [&](Journey&, Words arguments) {
        const Point point = journey.reach(wordAt(arguments, 0));
        // A hold is a touch that ends where it began and lasts as long as the script says.
        journey.touch(point, point, toDuration(wordAt(arguments, 1)));
    });
    journey.addCommand("drag", [&](Journey&, Words arguments) {
        const Point from = journey.reach(wordAt(arguments, 0));
        // Both ends are looked up before the finger goes down, so the drag does not follow a
        // target that moves under it.
        journey.touch(from, journey.reach(wordAt(arguments, 1)),
                      arguments.size() > 2 ? toDuration(arguments[2]) : DEFAULT_DRAG_MS);
    });
    journey.addCommand("wheel", [&](Journey&, Words arguments) {
        const Point point = journey.reach(wordAt(arguments, 0));
        // The wheel turns along the vertical axis only.
        const Point notches(0, toNumber(wordAt(arguments, 1)));
        act(journey, [&] { stage().touches().wheel(point, notches); });
    });
    journey.addCommand("back", [&](Journey&, Words) { act(journey, [] { stage().keyboard().press({Key::Back}); }); });
    journey.addCommand("key", key);
    journey.addCommand("type", type);
}

}  // namespace brannoc::drive
