#pragma once

/// The text of an input with its caret and selection. Offsets are bytes, always on the edge of a character.

#include <algorithm>
#include <string>
#include <string_view>

namespace brannoc {

class TextEditor {
public:
    /// In UTF-16 units; 0 is no limit. It holds back typing and pasting, not `setText`.
    std::size_t maxChars = 0;
    bool multiline = false;

    const std::string& text() const { return _text; }
    /// Leaves the caret at the end.
    void setText(std::string text);

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
    bool hasSelection() const { return _anchor != _caret; }
    std::string selectedText() const { return _text.substr(selectionBegin(), selectionEnd() - selectionBegin()); }
    void moveCaret(std::size_t offset, bool extendSelection = false);
    void select(std::size_t begin, std::size_t end);
    void selectWordAt(std::size_t offset);

    /// Replaces the selection with as much as fits, without control characters. On one line, breaks become spaces.
    void insert(std::string_view typed);

private:
    std::string _text;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

}  // namespace brannoc
