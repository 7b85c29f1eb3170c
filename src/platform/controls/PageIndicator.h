#pragma once

/// A row of dots, one for each page. A tap on either side of the selected dot moves one page that way.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

/// Raises CHANGE when the selected page changes.
class PageIndicator : public LayoutGroup {
public:
    explicit PageIndicator(int pageCount = 1);

    int pageCount() const { return numChildren(); }
    void setPageCount(int count);
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    void setSymbols(Texture normal, Texture selected);
    void setGap(double gap) { assign(_gap, gap); }

protected:
    void commit() override;
    std::type_index styleClass() const override { return typeid(PageIndicator); }

private:
    void onTapped(const Touch& touch);

    Styled<Texture> _normalSymbol, _selectedSymbol;
    Styled<double> _gap;
    int _selectedIndex = 0;
};

}  // namespace brannoc
