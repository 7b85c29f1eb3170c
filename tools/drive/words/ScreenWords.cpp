// Waiting, checking and looking.

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/Menu.h"
#include "client/ui/menu/LobbyEvents.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/controls/Control.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"

#include <cstdio>

namespace brannoc::drive {
namespace {

// The scenes a script can name. One that is missing here is unknown to `wait scene` and `open`,
// even if the game has it.
constexpr std::array SCENES{
    SceneName::Splash,         SceneName::Menu, SceneName::BattlePreloader,        SceneName::Battle,
    SceneName::BattleTutorial, SceneName::Test, SceneName::TestCartridgeCollection};

SceneName sceneNamed(const std::string& name) {
    for (const SceneName scene : SCENES) {
        if (nameOf(scene) == name) {
            return scene;
        }
    }
    // Thrown even from within a wait, so a misspelt scene does not use up the time limit.
    throw JourneyError(concat("there is no scene ", name));
}

bool showsScene(Journey& journey, Words arguments) {
    const SceneName scene = sceneNamed(arguments[0]);
    // While the transition still has an image on the stage the scene does not count as shown, so
    // `wait scene` also waits until the transition is over.
    return journey.started().isRunning() && Root::instance() && Root::instance()->scenes().isShowing(scene) &&
           findAll("SceneTransition/Image").empty();
}

[[noreturn]] void failCondition(Journey& journey, Words condition) {
    // A comparison has three words with its sign in the middle. The sign may be the first or
    // second character, so `=` and `>=` both pass, while a word without one gives a position far
    // above 1.
    const bool comparesFigure = condition.size() == 3 && condition[1].find_first_of("=<>") <= 1;
    // For a failed `gems = 5` with 3 gems the message is `it is 3`, which says more than that the
    // condition does not hold.
    throw JourneyError(comparesFigure ? concat("it is ", journey.probe(condition[0])) : "that is not so");
}

void wait(Journey& journey, Words arguments) {
    // A duration as the last word is the time limit and is cut off the condition; without one the
    // default limit applies and all the words are the condition.
    const bool timed = isDuration(wordAt(arguments, arguments.size() - 1));
    const double limit = timed ? toDuration(arguments.back()) : Journey::DEFAULT_WAIT_MS;
    const Words condition = arguments.first(arguments.size() - (timed ? 1 : 0));
    if (condition.empty()) {
        // With a duration alone there is nothing to wait for, so that much time simply passes.
        journey.started().advance(limit);
    } else if (!journey.started().waitFor(limit, [&] { return journey.holds(condition); })) {
        failCondition(journey, condition);
    }
}

void tree(Journey& journey, Words arguments) {
    journey.started();
    for (const DisplayObject* root :
         arguments.empty() ? std::vector<DisplayObject*>{&stage()} : findAll(arguments[0])) {
        std::fputs(describeTree(*root).c_str(), stdout);
    }
}

void addShot(Journey& journey) {
    // Empty until the first picture is taken, so that a run without shots never makes a camera.
    // Later shots use the same one.
    const auto camera = std::make_shared<std::optional<StageCamera>>();
    journey.addCommand("shot", [&journey, camera](Journey&, Words arguments) {
        const Journey::Options& options = journey.options();
        // `shot lobby` with the suffix `-de` and the default folder is written to
        // `build/shots/lobby-de.png`.
        const std::string path = joinPath(options.shotFolder, concat(wordAt(arguments, 0), options.shotSuffix, ".png"));
        // Comes before the test for the folder, so that a shot makes the same demand on the game
        // whether or not pictures are wanted.
        journey.started();
        if (options.shotFolder.empty()) {
            return;
        }
        if (!*camera) {
            camera->emplace();
        }
        if (!makeFolders(options.shotFolder) || !(*camera)->capture().savePng(path)) {
            throw JourneyError(concat("cannot write ", path));
        }
    });
}

}  // namespace

void addScreenWords(Journey& journey) {
    journey.addCommand("wait", wait);
    // Looks once and does not wait; `wait` takes the same conditions and gives them time.
    journey.addCommand("expect", [](Journey& self, Words condition) {
        if (!self.holds(condition)) {
            failCondition(self, condition);
        }
    });
    journey.addCommand("tree", tree);
    addShot(journey);
    // For the developers' scenes, to which no button leads.
    journey.addCommand("open", [](Journey& self, Words arguments) {
        self.started();
        // Only requests the scene. A script that goes on to use it needs a `wait scene` after
        // this.
        Root::instance()->scenes().request({sceneNamed(wordAt(arguments, 0))});
    });
    // A short cut to one of the lobby's screens, for journeys that are not about the way there.
    journey.addCommand("screen", [](Journey& self, Words arguments) {
        // The next line uses the menu without testing for it, so the menu's scene has to be up by
        // then.
        self.run("wait scene SCENE_MENU");
        stage().findChild<Menu>()->bubble(SCREEN_REQUEST, {wordAt(arguments, 0)});
    });

    journey.addCondition("scene", showsScene);
    journey.addCondition("touchable", [](Journey& self, Words target) {
        // A target that is there but cannot be reached by a finger is not touchable.
        return self.started().isRunning() && reachablePoint(target[0]).has_value();
    });
    journey.addCondition("disabled", [](Journey&, Words target) {
        const auto found = findAll(target[0]);
        // Judges the first match only. Nothing found, or an object that is no control, makes this
        // false, so a missing button does not pass for a disabled one.
        const auto* const control = found.empty() ? nullptr : dynamic_cast<const Control*>(found.front());
        return control && !control->isEnabled();
    });
    journey.addCondition("count", [](Journey& self, Words arguments) {
        // The number has to match exactly, and 0 is a way to ask that something is absent. A game
        // that is not running is false even for 0.
        return self.started().isRunning() && std::ssize(findAll(arguments[0])) == toNumber(wordAt(arguments, 1));
    });
}

}  // namespace brannoc::drive
