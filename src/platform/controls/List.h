#pragma once

/// A scrolling column of texts to choose from, and the button that drops one down.

#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"

namespace brannoc {

class ListItem : public Button {
public:
    using Button::Button;

protected:
    std::type_index styleClass() const override { return typeid(ListItem); }
};

/// Raised by a list with the index of a tapped item, also when it was selected already.
inline constexpr EventType<int> ITEM_CHOSEN{"itemChosen"};

/// Raises CHANGE when its selection changes.
class List : public ScrollContainer {
public:
    List();

    /// Clears the selection.
    void setItems(const std::vector<std::string>& items);
    /// -1 for none, which is also what an index outside the list gives.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    void setItemStyleName(std::string name) { assign(_itemStyle, std::move(name)); }

protected:
    void commit() override;
    std::type_index styleClass() const override { return typeid(List); }

private:
    Styled<std::string> _itemStyle;
    int _selectedIndex = -1;
};

/// Shows its selected item, or else its prompt. Raises CHANGE when the selection changes.
class PickerList : public Control {
public:
    PickerList();

    /// Clears the selection.
    void setItems(std::vector<std::string> items);
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    void setPrompt(std::string prompt) { update(_prompt, std::move(prompt)); }
    /// Between the button and the open list.
    void setListGap(double gap) { assign(_listGap, gap); }

    Button& button() const { return *_button; }
    /// Null while it is closed.
    List* list() const { return _list; }
    void openList();
    void closeList() { _list.disposeAndReset(); }

protected:
    void commit() override;
    Extent measure(SizeHint hint) override { return _button->preferredSize(hint); }
    void arrange() override { _button->imposeSize({actualWidth(), actualHeight()}); }
    std::type_index styleClass() const override { return typeid(PickerList); }

private:
    void placeList();

    Ref<Button> _button;
    Weak<List> _list;
    std::vector<std::string> _items;
    std::string _prompt;
    Styled<double> _listGap;
    int _selectedIndex = -1;
};

}  // namespace brannoc
