#pragma once

/// The title bar of a panel: a title between items on the left and on the right.

#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

/// What a panel's own kind of header implements to be given the panel's title.
class Titled {
public:
    virtual void setTitle(const std::string& title) = 0;

protected:
    ~Titled() = default;
};

/// A title that is too wide is scaled down.
class Header : public Control, public Titled {
public:
    explicit Header(const std::string& title = {});

    const std::string& title() const { return _title->text(); }
    void setTitle(const std::string& title) override { _title->setText(title); }
    TextFormat textFormat() const { return _formats.resolved(state()).value_or(TextFormat{}); }
    void setTextFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_formats[state], format);
    }
    void setTitleAlign(HAlign align) { assign(_titleAlign, align); }
    /// Between items, and between them and the title.
    void setGap(double gap) { assign(_gap, gap); }

    template <class Pointer>
    Pointer addLeftItem(Pointer item) {
        return _left->addChild(std::move(item));
    }
    template <class Pointer>
    Pointer addRightItem(Pointer item) {
        return _right->addChild(std::move(item));
    }

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(Header); }

private:
    double roomTakenBy(LayoutGroup& items) const;

    Ref<Caption> _title;
    Ref<LayoutGroup> _left;
    Ref<LayoutGroup> _right;
    PerState<std::optional<TextFormat>> _formats;
    Styled<HAlign> _titleAlign{HAlign::Center};
    Styled<double> _gap;
};

}  // namespace brannoc
