#pragma once

/// Shows one of the lobby's screens at a time, and tells the lobby and the tutorial when it changes.

#include "client/ui/menu/screen/ScreenId.h"
#include "platform/controls/StackNavigator.h"

namespace brannoc {

class MenuScreenAbstract;
struct LobbyTable;

struct ScreenSlide {
    std::string fromScreenID;
    std::string toScreenID;
};
/// Bubbles just before a slide, for what should move along with it.
inline constexpr EventType<ScreenSlide> DRAWER_SCREEN_SLIDE{"DRAWER_SCREEN_SLIDE"};

/// It bubbles TUTORIAL_DRAWER_SCREEN_CHANGE as a transition starts, and TUTORIAL_DRAWER_SCREEN_OPEN as it ends.
class MenuDrawer final : public StackNavigator {
public:
    explicit MenuDrawer(const LobbyTable& table);

    MenuScreenAbstract* screen() const;

    /// Asking for the screen that is showing does nothing. One that is unknown or cannot build itself bubbles
    /// MENU_SCREEN_FAILED, and its error goes on to the caller.
    void showRootScreen();
    void slideScreen(const std::string& screenID, const ScreenProperties& properties = {});
    void fadeScreen(const std::string& screenID, const ScreenProperties& properties = {});

    bool initializationFailed() const;
    void updateScreen();

private:
    bool leadsElsewhere(const std::string& screenID) const;
    void show(const std::string& screenID, const ScreenProperties& properties, Transition transition);

    bool _failed = false;
};

}  // namespace brannoc
