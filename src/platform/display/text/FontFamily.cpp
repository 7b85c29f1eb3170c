#include "platform/display/text/FontFamily.h"

#include <algorithm>

namespace brannoc {
namespace {

using Face = FontFamily::Face;

// content/fonts.txt packages every file named here.
constexpr Face PLAY{"Play-Bold.ttf", 1.05};
constexpr Face SANS_BOLD{"NotoSans-Bold.ttf", 0.9};
/// Its digits are thin, and its 2 and 3 hard to tell apart.
constexpr Face KUFI{"NotoKufiArabic-Bold.ttf", 0.88, /*drawsDigits=*/false};
constexpr Face ARABIC_BOLD{"NotoSansArabic-Bold.ttf", 0.95};

/// The faces above draw the Persian decimal separator as a comma on the line, as they do the thousands separator, and
/// "۲٫۷" could be read as 27. This one draws it as Persian writes it: a small slanted stroke on the line.
constexpr Face PERSIAN_DECIMAL_SEPARATOR_FACE{"NotoNaskhArabic-Bold.ttf", 1.2};

constexpr Face LATIN_TITLE_FACES[] = {PLAY, SANS_BOLD, KUFI};
constexpr Face PERSIAN_TITLE_FACES[] = {KUFI, PLAY, SANS_BOLD};
constexpr Face PERSIAN_BODY_FACES[] = {ARABIC_BOLD, SANS_BOLD};
constexpr Face GLOBAL_FACES[] = {SANS_BOLD, ARABIC_BOLD};
constexpr Face PLAIN_FACES[] = {{"NotoSans-Bold.ttf"}, {"NotoSansArabic-Bold.ttf"}};
constexpr Face MONOSPACE_FACES[] = {{"NotoSansMono-Regular.ttf"}};

constexpr Face FALLBACK_FACES[] = {
    ARABIC_BOLD,
    SANS_BOLD,
    {"NotoSansSymbols-Bold.ttf"},
    {"NotoSansSymbols2-Regular.ttf"},
    {"NotoSansMath-Regular.ttf"},
    {"NotoSansArmenian-Bold.ttf", 0.9},
    {"NotoSansBengali-Bold.ttf", 0.9},
    {"NotoSansDevanagari-Bold.ttf", 0.9},
    {"NotoSansGeorgian-Bold.ttf", 0.9},
    {"NotoSansHebrew-Bold.ttf", 0.9},
    {"NotoSansThai-Bold.ttf", 0.9},
};

constexpr FontFamily::Correction PERSIAN_CORRECTION{-14, -63};

constexpr FontFamily PLAIN{.name = FONT_PLAIN, .faces = PLAIN_FACES, .anchors = {}, .middle = 0.34, .spacing = 1.4};

constexpr FontFamily FAMILIES[] = {
    {.name = FONT_LATIN_TITLE,
     .faces = LATIN_TITLE_FACES,
     .anchors = {0, -11},
     .middle = 0.34,
     .spacing = 1.15,
     .capitals = true},
    {.name = FONT_PERSIAN_TITLE,
     .faces = PERSIAN_TITLE_FACES,
     .anchors = PERSIAN_CORRECTION,
     .middle = 0.3,
     .spacing = 1.4},
    {.name = FONT_PERSIAN_BODY,
     .faces = PERSIAN_BODY_FACES,
     .anchors = PERSIAN_CORRECTION,
     .middle = 0.28,
     .spacing = 1.35},
    {.name = FONT_GLOBAL, .faces = GLOBAL_FACES, .anchors = {-2, -14}, .middle = 0.31, .spacing = 1.2},
    {.name = FONT_MONOSPACE, .faces = MONOSPACE_FACES, .anchors = {}, .middle = 0.34, .spacing = 1.3},
};

}  // namespace

const FontFamily& FontFamily::named(std::string_view name) {
    const auto* found = std::ranges::find(FAMILIES, name, &FontFamily::name);
    return found != std::end(FAMILIES) ? *found : PLAIN;
}

std::span<const Face> FontFamily::fallbackFaces() {
    return FALLBACK_FACES;
}

const Face* FontFamily::numberMarkFace(char32_t character) {
    return character == U'\u066B' ? &PERSIAN_DECIMAL_SEPARATOR_FACE : nullptr;
}

double FontFamily::correctedLineHeight(double size) {
    return 1.125 * size + 4;
}

bool FontFamily::needsCorrection() const {
    return anchors.at48 != 0;
}

double FontFamily::correction(double size) const {
    return anchors.at14 + (anchors.at48 - anchors.at14) * (size - 14) / (48 - 14);
}

double FontFamily::ascent(double size) const {
    return correctedLineHeight(size) / 2 + middle * size - correction(size);
}

double FontFamily::lineHeight(double size) const {
    return correctedLineHeight(size) - correction(size);
}

double FontFamily::baselineDistance(double size, double leading) const {
    // Inputs inherit the body font's correction as their leading, which would pile up the lines of a family without
    // one.
    return spacing * size + (needsCorrection() ? leading - correction(size) : std::max(leading, 0.0));
}

}  // namespace brannoc
