/*
 * Turns the command line into the options of one journey, runs the script through it, and reports
 * the outcome as the exit code. A failure in the script is caught while the journey still lives,
 * so that the screen can be described and pictured before the error is printed. The handler around
 * the whole of main catches what is thrown outside that, such as while the journey is built.
 */
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace brannoc;

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, so that the leak checker can tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) try {
    CLI::App app("Plays a journey through the real game, against the real local server, without a window.");
    drive::Journey::Options options{.shotFolder = "build/shots"};
    std::string script;
    std::string window;
    bool noShots = false;
    app.add_option("script", script, "The journey; see docs/journeys.md")->required()->check(CLI::ExistingFile);
    app.add_option("--language", options.language, "The device's language, whatever the script says");
    app.add_option("--window", window, "The screen's size, such as 1024x768");
    app.add_option("--seed", options.seed, "Of both ends' chance");
    app.add_option("--shots", options.shotFolder, "Where pictures go")->capture_default_str();
    app.add_flag("--no-shots", noShots, "Draw nothing");
    CLI11_PARSE(app, argc, argv);

    // `--language de --window 1024x768` gives `-de-1024x768`, so runs that differ in these do not
    // overwrite each other's pictures.
    options.shotSuffix =
        (options.language.empty() ? "" : "-" + options.language) + (window.empty() ? "" : "-" + window);
    if (noShots) {
        // The shot command takes an empty folder as the order to draw nothing.
        options.shotFolder.clear();
    }
    drive::Journey journey(options);
    try {
        // Goes ahead of the script, so a `window` line in the script still has the last word on
        // the size.
        if (!window.empty()) {
            journey.run("window " + window);
        }
        journey.run(readFile(script), script);
    } catch (const std::exception& error) {
        if (journey.game().isRunning()) {
            std::cerr << "On screen:\n" << drive::describeTree(stage());
            try {
                // Has its own handler, so that a failed shot does not hide the error that led
                // here.
                journey.run("shot failure");
            } catch (const std::exception& shotError) {
                std::cerr << "No shot of the failure: " << shotError.what() << '\n';
            }
        }
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
