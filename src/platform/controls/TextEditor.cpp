/*
 * Edits a UTF-8 text around an anchor and a caret, with the selection between them. Each change of
 * the text ends in moveCaret, which keeps the caret inside the text and drops the selection.
 */
#include "platform/controls/TextEditor.h"

#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr char32_t ASCII_DELETE = 0x7F;
constexpr const char* WORD_SEPARATORS = " \n";

std::string cleaned(std::string_view typed, bool multiline) {
    std::string text;
    // A pair of \r\n is joined first, or it would count as two breaks.
    for (char32_t letter : decodeUtf8(replaceAll(typed, "\r\n", "\n"))) {
        const bool isBreak = letter == '\n' || letter == '\r';
        if (isBreak || letter == '\t') {
            text += isBreak && multiline ? '\n' : ' ';
        } else if (letter >= ' ' && letter != ASCII_DELETE) {
            appendUtf8(text, letter);
        }
    }
    return text;
}

}  // namespace

void TextEditor::setText(std::string text) {
    _text = isValidUtf8(text) ? std::move(text) : encodeUtf8(decodeUtf8(text));
    moveCaret(_text.size());
}

void TextEditor::moveCaret(std::size_t offset, bool extendSelection) {
    _caret = std::min(offset, _text.size());
    if (!extendSelection)
        _anchor = _caret;
}

void TextEditor::select(std::size_t begin, std::size_t end) {
    moveCaret(begin);
    moveCaret(end, true);
}

void TextEditor::selectWordAt(std::size_t offset) {
    const std::size_t before = offset > 0 ? _text.find_last_of(WORD_SEPARATORS, offset - 1) : std::string::npos;
    // At offset 5 of "one two" the word begins at 4. No separator follows, and moveCaret cuts npos
    // down to the length, 7.
    select(before == std::string::npos ? 0 : before + 1, _text.find_first_of(WORD_SEPARATORS, offset));
}

void TextEditor::insert(std::string_view typed) {
    const std::size_t begin = selectionBegin();
    _text.erase(begin, selectionEnd() - begin);
    std::string addition = cleaned(typed, multiline);
    // Counted after the erasure, so replaced text makes room. The inner minimum keeps the
    // subtraction from wrapping when setText has left more than maxChars.
    if (maxChars > 0)
        addition = cutToLength(addition, maxChars - std::min(maxChars, utf16Length(_text)));
    _text.insert(begin, addition);
    moveCaret(begin + addition.size());
}

}  // namespace brannoc
