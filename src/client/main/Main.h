#pragma once

#include "client/main/ViewportManager.h"

namespace brannoc {

class Image;
class Root;

/// The application's entry object. It runs the start-up as far as the scene host, shows the start picture meanwhile,
/// and afterwards follows the application into the background and back.
class Main final : private Owner {
public:
    static Main& instance();

    Main();
    ~Main() override;

    void start();
    Root* root() const { return _root; }
    /// Fades the start picture out.
    void removePreLoader();

    static void handleDeepLink(std::string_view text);
    static void handleDeferredAttributionDeepLink(std::string_view text);

private:
    void startDisplay();
    void fitToScreen();
    void onForegroundChanged(bool inForeground);

    ViewportManager _viewport;
    Ref<Root> _root;
    Ref<Image> _preLoader;
};

/// The stored choice, else the device's language, else English; Tehran's time zone means Persian.
std::string chooseLanguage();

/// Starts the managers that must hear the server, or the application's lifecycle, before anything asks for them.
void startServices();

}  // namespace brannoc
