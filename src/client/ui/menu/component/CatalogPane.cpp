/*
 * Builds a titled panel with its dark overlay and shows the two as one pop-up. Taps on the close
 * button and on the overlay meet in `onTapClose`, which raises CLOSE unless closing is suspended.
 * `show` and `onAddedToStage` lean on each other: a pane that reaches the stage by another way is
 * sent through `show`, and the fade starts once it is a pop-up.
 */
#include "client/ui/menu/component/CatalogPane.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUps.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double OVERLAY_ALPHA = 0.9;
constexpr double FADE_IN_SECONDS = 0.2;

}  // namespace

CatalogPane::CatalogPane(std::string_view titleKey, CatalogPaneShape shape)
    : Panel(titleKey.empty() ? "" : TextManager::getString(titleKey)),
      _finalHeight(shape.height),
      _headerHeight(shape.headerHeight),
      _closeButton(CatalogPaneHeader::makeCloseButton()),
      _overlay(makeOverlay(OVERLAY_ALPHA)) {
    // The default shape gives 200, another style without a `titleStart` gives 0. This must be read
    // before the style name is moved out of the shape below.
    const double titleStart =
        shape.titleStart.value_or(shape.styleName == styles::LEFT_RIGHT_PANEL ? LEFT_COLUMN_WIDTH : 0);
    setHeaderFactory([this, titleStart] {
        return make<CatalogPaneHeader>(titleStart, _headerHeight, _closeButton, createHeaderAction());
    });
    setStyleName(std::move(shape.styleName));
    setSize(shape.width, shape.height);
    setPadding(0);
    setOuterPadding(0);
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Off);

    wiring().listen(*_closeButton, TRIGGERED, [this] { onTapClose(); });
    wiring().listen(*_overlay, TRIGGERED, [this] { onTapClose(); });
}

void CatalogPane::show() {
    if (isDisposed() || popUps().isPopUp(this)) {
        return;
    }
    setHeight(_finalHeight);
    popUps().add(this, {.overlay = _overlay});
}

void CatalogPane::setCloseEnabled(bool enabled) {
    _closeButton->setEnabled(enabled);
    _overlay->setEnabled(enabled);
}

// A pane 460 high with a header of 48 leaves 412; a header taller than the pane leaves 0, not
// less.
double CatalogPane::panelContentHeight() const {
    return std::max(0.0, actualHeight() - _headerHeight);
}

Ref<Button> CatalogPane::createHeaderAction() {
    return nullptr;
}

void CatalogPane::onAddedToStage() {
    if (!popUps().isPopUp(this)) {
        // True only for the first appearance, so a pane that is shown again does not fade in
        // again.
        show();
    } else if (!std::exchange(_hasAppeared, true)) {
        setAlpha(0);
        tween(*this, FADE_IN_SECONDS).fadeTo(1).ease(Ease::Out);
    }
}

void CatalogPane::onTapClose() {
    if (!_closeSuspended) {
        playSound("sfx_gui_cancel");
        dispatch(CLOSE);
    }
}

}  // namespace brannoc
