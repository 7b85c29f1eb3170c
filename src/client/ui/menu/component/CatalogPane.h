#pragma once

/// The base of the lobby's modal panes: a panel with a title and a close button, over a dark overlay.

#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Panel.h"

#include <optional>
#include <string_view>

namespace brannoc {

class Button;

struct CatalogPaneShape {
    double width = 750;
    double height = 460;
    /// Empty for the plain panel. The left-right one has its column where the reading starts: a pane lays its parts
    /// out from the left, and places them through `readingArea` and `readingX`.
    std::string styleName = styles::LEFT_RIGHT_PANEL;
    /// At 0 only the close button is left.
    double headerHeight = 48;
    /// Where the room for the title begins, from where the reading starts; unless given, beside the style's column.
    std::optional<double> titleStart = {};
};

/// It never closes itself: it raises CLOSE, and its owner disposes it. The owner holds it weakly, since the back key
/// and a change of scene dispose pop-ups unasked.
///
///     _pane = make<MissionsPanel>();
///     listen(*_pane, CLOSE, [this] { _pane.disposeAndReset(); });
///     _pane->show();
///
/// A subclass gives its shape to the constructor, and adds its children in `initialize`. Their origin is under the
/// header.
class CatalogPane : public Panel {
public:
    /// Of the style `LEFT_RIGHT_PANEL`.
    static constexpr double LEFT_COLUMN_WIDTH = 200;

    /// An empty key gives no title.
    explicit CatalogPane(std::string_view titleKey, CatalogPaneShape shape = {});

    /// As a centred pop-up, at the height that it was made with. Adding the pane to anything on the stage does the
    /// same. Nothing happens for a pane that is shown already or disposed.
    virtual void show();
    /// For the tutorial, which keeps a pane open while it points into it.
    void setCloseEnabled(bool enabled);

protected:
    double panelContentHeight() const;
    /// For a pane that must see an answer through: taps are ignored, without the close button looking disabled.
    void setCloseSuspended(bool suspended) { _closeSuspended = suspended; }
    /// A button to stand left of the close button.
    virtual Ref<Button> createHeaderAction();

    void onAddedToStage() override;

private:
    void onTapClose();

    /// Taken again at every showing.
    double _finalHeight;
    double _headerHeight;
    Ref<Button> _closeButton;
    Ref<Button> _overlay;
    bool _closeSuspended = false;
    bool _hasAppeared = false;
};

}  // namespace brannoc
