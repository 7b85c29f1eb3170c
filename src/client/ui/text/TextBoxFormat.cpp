/*
 * Chooses font, direction and alignment from the current language and the text style, and turns
 * them into the TextFormat that the display uses. The constructor settles these once, so a format
 * made before a change of language keeps its old choices. The chained methods each copy the format
 * and change the copy, and paddingTop and leading work out the font's correction anew from the
 * current size, which matters while a TextBox shrinks.
 */
#include "client/ui/text/TextBoxFormat.h"

#include "client/lang/LanguageLoader.h"
#include "client/log/GameLog.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

// Takes the format by value, so the one it was called on stays unchanged and calls can be nested,
// as in shrinkTo.
template <class Field>
TextBoxFormat changed(TextBoxFormat format, Field TextBoxFormat::*field, Field value) {
    format.*field = value;
    return format;
}

bool isRightToLeftLetter(char32_t letter) {
    // The first range holds the Hebrew and Arabic blocks and their neighbours, the second their
    // presentation forms. Both ends are included.
    return (letter >= 0x0590 && letter <= 0x08FF) || (letter >= 0xFB1D && letter <= 0xFEFC);
}

}  // namespace

double getTextYCorrection(std::string_view fontName, int size) {
    const FontFamily& family = FontFamily::named(fontName);
    // Only warns: the family's answer is returned either way.
    if (!family.needsCorrection()) {
        GameLog::print("WARNING ::: FONT NAME NOT DEFINED FOR GET TEXT Y CORRECTION");
    }
    return family.correction(size);
}

TextBoxFormat::TextBoxFormat(double size, Color color, std::optional<HAlign> align, TextStyle style, std::string font)
    : fontFamily(std::move(font)),
      size(toInt32(size)),
      color(color),
      persianDigits(LanguageLoader::instance().currentLanguageId() == Language::FARSI) {
    // direction and textAlign have no initial value, so each path through this body has to set
    // both.
    const bool isGlobal = style == TextStyle::Global;
    const bool rightToLeft = !isGlobal && isRightToLeft();
    direction = rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    // An alignment that the caller gave wins over style and language alike.
    textAlign = align.value_or(isGlobal ? HAlign::Center : rightToLeft ? HAlign::Right : HAlign::Left);
    // A font that the caller named survives in a left-to-right language or with the Global style;
    // otherwise the language's own font replaces it.
    if (fontFamily.empty() || rightToLeft) {
        fontFamily = isGlobal ? FONT_GLOBAL : style == TextStyle::Title ? titleFont() : bodyFont();
    }
}

TextBoxFormat TextBoxFormat::body(double size, Color color) {
    return TextBoxFormat(size, color, {}, TextStyle::Body);
}

TextBoxFormat TextBoxFormat::title(double size, Color color) {
    return TextBoxFormat(size, color, {}, TextStyle::Title);
}

TextBoxFormat TextBoxFormat::global(double size, Color color) {
    return TextBoxFormat(size, color, {}, TextStyle::Global);
}

const char* TextBoxFormat::bodyFont() {
    if (isRightToLeft()) {
        return FONT_PERSIAN_BODY;
    }
    return LanguageLoader::instance().currentLanguageId() == Language::RUSSIAN ? FONT_GLOBAL : FONT_LATIN_TITLE;
}

const char* TextBoxFormat::titleFont() {
    return isRightToLeft() ? FONT_PERSIAN_TITLE : FONT_LATIN_TITLE;
}

TextBoxFormat TextBoxFormat::aligned(HAlign align) const {
    return changed(*this, &TextBoxFormat::textAlign, align);
}

TextBoxFormat TextBoxFormat::centered() const {
    return aligned(HAlign::Center);
}

TextBoxFormat TextBoxFormat::singleLine() const {
    return changed(*this, &TextBoxFormat::wordWrap, false);
}

TextBoxFormat TextBoxFormat::shrinkTo(int smallestSize) const {
    // Sets both fields because the minimum has no effect on a box unless autoShrink is on.
    return changed(changed(*this, &TextBoxFormat::autoShrink, true), &TextBoxFormat::minSize, smallestSize);
}

TextBoxFormat TextBoxFormat::leftToRight() const {
    return changed(*this, &TextBoxFormat::direction, TextDirection::LeftToRight);
}

TextBoxFormat TextBoxFormat::followingText(std::string_view text) const {
    bool rightToLeft = isRightToLeft();
    const std::u32string letters = decodeUtf8(text);
    // Digits, spaces and signs before the first letter are passed over, so "42 abc" runs left to
    // right even when the language is Persian.
    if (const auto first = std::ranges::find_if(letters, isLetter); first != letters.end())
        rightToLeft = isRightToLeftLetter(*first);
    TextBoxFormat format = *this;
    format.direction = rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    format.textAlign = rightToLeft ? HAlign::Right : HAlign::Left;
    // Can only turn Persian digits off: a format that had them off, as after digitsAsWritten,
    // keeps them off.
    format.persianDigits = persianDigits && rightToLeft;
    return format;
}

TextBoxFormat TextBoxFormat::digitsAsWritten() const {
    return changed(*this, &TextBoxFormat::persianDigits, false);
}

int TextBoxFormat::paddingTop() const {
    return toInt32(getTextYCorrection(fontFamily, size));
}

int TextBoxFormat::leading() const {
    // With a correction of -2 and an extraLeading of 5, this is 3.
    return extraLeading + paddingTop();
}

TextFormat TextBoxFormat::textFormat() const {
    return {fontFamily,   static_cast<double>(size), color, textAlign, static_cast<double>(leading()), direction,
            persianDigits};
}

}  // namespace brannoc
