#pragma once

/// A control that shows a text, and measures to it.

#include "platform/controls/Control.h"
#include "platform/display/text/TextField.h"

namespace brannoc {

class Label : public Control {
public:
    explicit Label(std::string text = {});

    const std::string& text() const { return _field->text(); }
    virtual void setText(std::string text);

    /// The format in use in the current state.
    TextFormat textFormat() const { return _formats.resolved(state()).value_or(TextFormat{}); }
    void setTextFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_formats[state], format);
    }
    bool wordWrap() const { return *_wordWrap; }
    void setWordWrap(bool wordWrap) { assign(_wordWrap, wordWrap); }
    /// For a line that may not wrap; an ellipsis unless set.
    void setOverflow(TextOverflow overflow) { assign(_overflow, overflow); }
    void setVerticalAlign(VAlign align) { assign(_verticalAlign, align); }
    /// Adds the font's vertical correction to the top padding, where no style or view has put it there.
    void setCorrectsFont(bool corrects) { update(_correctsFont, corrects); }

    /// What draws the text, for shadows and glyph bounds. Validation sets its format, width and place.
    TextField& textField() const { return *_field; }

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(Label); }

private:
    Insets textPadding() const;

    Ref<TextField> _field;
    PerState<std::optional<TextFormat>> _formats;
    Styled<bool> _wordWrap;
    Styled<TextOverflow> _overflow{TextOverflow::Ellipsis};
    Styled<VAlign> _verticalAlign{VAlign::Top};
    bool _correctsFont = false;
};

/// The text of another control: untouchable, without a style of its own, and centred in its height in every font.
class Caption final : public Label {
public:
    Caption();

private:
    std::type_index styleClass() const override { return typeid(Caption); }
};

}  // namespace brannoc
