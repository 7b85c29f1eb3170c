#pragma once

/// The base of the lobby's full-size screens.

#include "client/ui/menu/screen/ScreenId.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class LobbyHost;
class ScrollContainer;

/// A screen is made anew for each showing, as large as the design canvas, and disposed once the next has come in. It
/// builds itself in `setUp`, where it has its properties and is on the stage, and asks things of the lobby by bubbling
/// the requests of LobbyEvents.h. The lobby calls the hooks below on the active screen only.
class MenuScreenAbstract : public LayoutGroup {
public:
    /// Direct children of these names are kept at the top and bottom edges of the visible area.
    static constexpr char TOP_SHADE[] = "viewport_top_shade";
    static constexpr char BOTTOM_SHADE[] = "viewport_bottom_shade";

    const ScreenProperties& properties() const { return _properties; }
    void setProperties(ScreenProperties properties) { _properties = std::move(properties); }

    /// Every frame.
    virtual void update() {}
    /// On the first frame, and whenever the visible area or the number of children has changed.
    virtual void resizeViewport() {}
    /// At the start of the transition that shows the screen, and again at its end.
    virtual void onActivated() {}
    /// The screen could not build itself, so a reconnection must open a new lobby.
    virtual bool initializationFailed() const { return false; }
    /// The screen lays itself out from the right in a right-to-left language, and its lessons' remarks with it.
    virtual bool mirrorsForReading() const { return false; }

    // The player model has just taken these in.
    virtual void onStatsChanged() {}
    virtual void onCartridgesChanged() {}
    virtual void onMedalPathChanged() {}
    virtual void onShopConfigChanged() {}

protected:
    MenuScreenAbstract();

    /// Null unless the screen is in a lobby.
    LobbyHost* lobby() const;
    void requestScreen(std::string screenID, ScreenProperties properties = {});
    /// Scales down the rows that are wider than the visible area less the padding on both sides.
    static void fitRowsToViewport(ScrollContainer& container, double padding);

private:
    void followViewport();

    ScreenProperties _properties;
    Rect _laidOutFor;
    int _laidOutChildren = -1;
};

}  // namespace brannoc
