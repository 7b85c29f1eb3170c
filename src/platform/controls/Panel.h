#pragma once

/// A scroll container under a header.

#include "platform/controls/Header.h"
#include "platform/controls/ScrollContainer.h"

namespace brannoc {

/// The outer padding surrounds header, content and footer; the padding surrounds the content alone.
class Panel : public ScrollContainer {
public:
    using HeaderFactory = std::function<Ref<Control>()>;

    explicit Panel(std::string title = {});

    const std::string& title() const { return _title; }
    void setTitle(std::string title) { update(_title, std::move(title)); }

    /// Runs at the next validation. It may give any control, or null for no header; a `Titled` one shows the title.
    void setHeaderFactory(HeaderFactory factory);
    /// Builds it now, if it has yet to be.
    Control* header();
    void setFooter(Ref<Control> footer);
    void setOuterPadding(const Insets& padding) { assign(_outerPadding, padding); }
    void setOuterPadding(double all) { setOuterPadding(Insets{all}); }

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    Insets viewPortInsets(SizeHint size) override;
    std::type_index styleClass() const override { return typeid(Panel); }
    /// Given to a `Header` that has no style name of its own.
    virtual const char* headerStyleName() const { return styles::PANEL_HEADER; }

private:
    Extent sizeOf(Control* bar, SizeHint panelSize) const;

    std::string _title;
    HeaderFactory _headerFactory;
    Ref<Control> _header;
    Ref<Control> _footer;
    Styled<Insets> _outerPadding;
};

/// A panel that serves as a whole screen.
class PanelScreen : public Panel {
public:
    using Panel::Panel;

protected:
    std::type_index styleClass() const override { return typeid(PanelScreen); }
    const char* headerStyleName() const override { return styles::PANEL_SCREEN_HEADER; }
};

using SafePanel = Panel;
using SafePanelScreen = PanelScreen;

}  // namespace brannoc
