// The device, the account on it, and the life of the client.

#include "client/manager/AudioManager.h"
#include "client/manager/DrillAimFadeManager.h"
#include "client/manager/NotificationManager.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/server/model/UserData.h"
#include "drive/Journey.h"
#include "platform/core/Text.h"
#include "platform/display/Clipboard.h"
#include "platform/display/Stage.h"
#include "platform/host/ExtensionHost.h"
#include "platform/host/UrlOpener.h"

namespace brannoc::drive {
namespace {

// Options other than `name=` go to the server's account as they are: on an English device, where
// the language is `en`, `player name=Ann gems=5` gives the settings `language=en gems=5`. The
// device's language is read here, so a `language` line takes effect on the account only when it
// comes before this one.
void player(Journey& journey, Words options) {
    std::string name = "Ann";
    std::string settings = "language=" + journey.game().device().language;
    for (const std::string& option : options) {
        if (option.starts_with("name=")) {
            name = option.substr(option.find('=') + 1);
        } else {
            settings += " " + option;
        }
    }
    journey.game().createPlayer(name, settings);
    // Lets later lines of the script refer to the player as `me`, whatever the name.
    journey.remember("me", name);
}

void describeDevice(Journey& journey, Words traits) {
    DeviceFacts& facts = journey.game().device();
    for (const std::string& trait : traits) {
        // A trait without a sign gives the whole trait here, since the failed search plus one
        // wraps round to 0. That does no harm, as only the traits with a sign read the value.
        const std::string value = trait.substr(trait.find('=') + 1);
        if (trait == "android") {
            facts.pretendToBeAndroid();
        } else if (trait == "debugger") {
            facts.debugger = true;
        } else if (trait.starts_with("market=")) {
            facts.market = value;
        } else if (trait.starts_with("timezone=")) {
            facts.timeZoneOffsetMinutes = toNumber(value);
        } else {
            // An unknown trait stops the script, but the traits before it have already been set.
            throw JourneyError(concat("no device is ", trait));
        }
    }
}

void window(Journey& journey, Words arguments) {
    // `1024x768` splits into a width of 1024 and a height of 768.
    const auto sides = split(wordAt(arguments, 0), "x");
    DeviceFacts& facts = journey.game().device();
    facts.screenWidth = toNumber(sides[0]);
    facts.screenHeight = toNumber(wordAt(sides, 1));
    // The facts change in either case; the stage is resized on the spot only when the game is
    // running.
    if (journey.game().isRunning()) {
        stage().setScreenSize(facts.screenWidth, facts.screenHeight);
    }
}

void setActive(Journey& journey, bool active) {
    journey.started();
    Runtime::current().setActive(active);
    // One tick lets the game act on the change before the script's next line.
    journey.game().tick();
}

/// `called notifs schedule 5`: so many of the latest calls into that extension were of that function.
bool wasCalled(Journey& journey, Words arguments) {
    journey.started();
    const ExtensionContext* const extension = ExtensionHost::instance().context("com.hadrel.ext." + arguments[0]);
    if (!extension) {
        // A wrong name is an error, so that a count of 0 cannot pass for an extension that is not
        // there.
        throw JourneyError("there is no such extension");
    }
    // Counts over the whole list that the extension holds, and the number has to match exactly:
    // with 5 wanted, both 4 and 6 calls are false.
    const auto matches = [&](const ExtensionCall& call) { return call.function == wordAt(arguments, 1); };
    return std::count_if(extension->calls().begin(), extension->calls().end(), matches) ==
           toNumber(wordAt(arguments, 2));
}

void addFigures(Journey& journey) {
    journey.addProbe("gems", [] { return concat(UserData::instance().gem()); });
    journey.addProbe("coins", [] { return concat(UserData::instance().coin()); });
    journey.addProbe("xp", [] { return concat(UserData::instance().xp()); });
    // Takes a plain function pointer, so the lambdas given to it may capture nothing. The probe
    // keeps a copy of the pointer and does not depend on this function's locals once it has
    // returned.
    const auto addSwitch = [&](const char* name, bool (*isOn)()) {
        journey.addProbe(name, [isOn] { return std::string(isOn() ? "on" : "off"); });
    };
    // The managers hold whether sound is muted, the probe tells whether it is on, hence the
    // negation here and for the music.
    addSwitch("sound", [] { return !AudioManager::instance().muteSounds(); });
    addSwitch("music", [] { return !AudioManager::instance().muteMusic(); });
    addSwitch("vibration", [] { return UserData::instance().vibrate(); });
    addSwitch("notifications", NotificationManager::isUserPreferenceEnabled);
    addSwitch("particle_effects", [] { return ParticleEffectsManager::instance().enabled(); });
    addSwitch("drill_aim_fade", [] { return DrillAimFadeManager::instance().enabled(); });
    journey.addProbe("medals", [] { return concat(UserData::instance().medal()); });
    journey.addProbe("level", [] { return concat(UserData::instance().getCurrentUserLevel()); });
    journey.addProbe("name", [] { return UserData::instance().username(); });
    journey.addProbe("id", [] { return concat(UserData::instance().userID()); });
    journey.addProbe("tag", [] { return UserData::instance().playerTag(); });
    journey.addProbe("clipboard", [] { return service<Clipboard>().text(); });
    journey.addProbe("opened-url", [] {
        const auto& opened = service<UrlOpener>().opened();
        // The latest address, or `none` while the list is empty.
        return opened.empty() ? "none" : opened.back();
    });
}

}  // namespace

// The lambdas below hold references to the journey and its game, so the words are good only for as
// long as that journey lives.
void addDeviceWords(Journey& journey) {
    Game& game = journey.game();
    journey.addCommand("player", player);
    journey.addCommand("device", describeDevice);
    journey.addCommand("window", window);
    journey.addCommand("language", [&](Journey&, Words arguments) {
        // The command line's language wins. The script's is then passed over without an error, so
        // one script can be run in several languages.
        if (journey.options().language.empty()) {
            game.device().language = wordAt(arguments, 0);
        }
    });
    journey.addCommand("start", [&](Journey&, Words what) {
        // A bare `start` starts the game. With a word after it, whichever it is, only the server
        // is asked for, and the result is dropped because the call itself is what counts.
        if (what.empty()) {
            game.start();
        } else {
            game.server();
        }
    });
    journey.addCommand("kill",
                       [&](Journey&, Words what) { what.empty() ? journey.started().kill() : game.killServer(); });
    // Makes the same call as a bare `start`, and does not kill a running game first.
    journey.addCommand("restart", [&](Journey&, Words) { game.start(); });
    journey.addCommand("wipe", [&](Journey&, Words) { game.wipeDevice(); });
    journey.addCommand("background", [&](Journey&, Words) { setActive(journey, false); });
    journey.addCommand("foreground", [&](Journey&, Words) { setActive(journey, true); });
    journey.addCommand("tolerate", [&](Journey&, Words text) { game.tolerate(unquoted(wordAt(text, 0))); });
    journey.addCondition("game", [&](Journey&, Words state) {
        // Any word but `exited` asks whether the game is running.
        return state[0] == "exited" ? journey.started().hasExited() : journey.started().isRunning();
    });
    addFigures(journey);
    journey.addCondition("called", wasCalled);
}

}  // namespace brannoc::drive
