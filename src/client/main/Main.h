#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "client/main/ViewportManager.h"
#include "platform/display/Texture.h"

namespace brannoc {

class Image;
class Root;
struct UnreadableTexts;

/// The application's entry object. It runs the start-up as far as the scene host, shows the start picture meanwhile,
/// and afterwards follows the application into the background and back.
class Main final : private Owner {
public:
    static Main& instance();

    Main();
    ~Main() override;

    /// Begins decoding the start picture off the loop, for `start` to show unless a splash is cached: called before the
    /// window opens, which takes longer, it keeps the decoding out of the way of the first frame.
    void prepareStartPicture();
    void start();
    Root* root() const { return _root; }
    /// Fades the start picture out.
    void removePreLoader();

    static void handleDeepLink(std::string_view text);
    static void handleDeferredAttributionDeepLink(std::string_view text);

private:
    void showStartPicture();
    void startDisplay();
    Texture takeStartPicture();
    void fitToScreen();
    /// Says which file is wrong, on the standard error and on screen, and ends the game with a failure.
    void stopForUnreadableTexts(const UnreadableTexts& texts);
    void onForegroundChanged(bool inForeground);

    ViewportManager _viewport;
    std::future<Texture> _startPicture;
    Ref<Root> _root;
    Ref<Image> _preLoader;
    /// The game cannot start, and shows why.
    bool _stopped = false;
};

/// The game in its window, once the runtime and the network are in place: the start picture decoded while the window
/// opens, the client started in it with these links, and the loop run until an exit is requested, the sound device
/// opened once the first frame is shown. `afterEachFrame` runs after every frame that was due.
void playInWindow(const std::vector<std::string>& links, const std::function<void()>& afterEachFrame = {});

/// The start picture in this file, decoded off the loop as the asset store would read it. Missing if it is no picture;
/// throws if it cannot be read.
std::future<Texture> decodeStartPicture(std::string path);

/// The stored choice, else the device's language, else English; Tehran's time zone means Persian.
std::string chooseLanguage();

/// Starts the managers that must hear the server, or the application's lifecycle, before anything asks for them.
void startServices();

}  // namespace brannoc
