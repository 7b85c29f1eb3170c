#pragma once

#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class ProfileCard;
class ReplayBrowser;
class ScrollContainer;

/// The lobby's settings overlay: the profile, the preferences, the ways to recover an account, and further options.
/// It raises CLOSE, and hands account actions to the lobby by bubbling them.
class SettingScreen final : public Sprite {
private:
    void initialize() override;
    void onAddedToStage() override;
    void onDispose() override;

    void buildFrame();
    void buildPreferences();
    void buildRecoveryPaths();
    void showBoundEmail();
    void buildFurtherOptions();
    void buildPrivilegedActions();
    void buildDiagnosticSpots();
    Ref<Button> onTap(Ref<Button> button, std::function<void()> action);

    void close();
    void showLanguageChooser();
    void changeLanguage(const std::string& id);
    void showServerTargetChooser();
    void showAdminTools();
    void onDiagnosticSpot(int spot);

    Ref<Sprite> _panel;
    Ref<ScrollContainer> _content;
    Ref<ProfileCard> _profile;
    Ref<Button> _emailButton;
    Ref<ReplayBrowser> _replays;
    /// The language chooser, the server chooser or the admin tools.
    Weak<DisplayObject> _popUp;
    std::size_t _diagnosticStep = 0;
    Timer _diagnosticTimeout;
};

}  // namespace brannoc
