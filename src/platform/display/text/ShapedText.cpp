#include "platform/display/text/ShapedText.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/text/FontFace.h"
#include "platform/display/text/FontFamily.h"
#include "platform/display/text/FontLibrary.h"

#include <fribidi.h>
#include <linebreak.h>
#include <utf8proc.h>

#include <algorithm>

namespace brannoc {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t PERSIAN_ZERO = 0x06F0;
constexpr char32_t PERSIAN_DECIMAL_SEPARATOR = 0x066B;
constexpr char32_t PERSIAN_THOUSANDS_SEPARATOR = 0x066C;
constexpr char32_t PERSIAN_PERCENT_SIGN = 0x066A;
constexpr char32_t LEFT_TO_RIGHT_ISOLATE = 0x2066;
constexpr char32_t RIGHT_TO_LEFT_ISOLATE = 0x2067;
constexpr char32_t FIRST_STRONG_ISOLATE = 0x2068;
constexpr char32_t POP_DIRECTIONAL_ISOLATE = 0x2069;

/// The characters that a family draws for one paragraph, and the byte that each came from.
struct Characters {
    std::u32string drawn;
    std::vector<std::uint32_t> offsets;

    void add(char32_t character, std::size_t offset) {
        drawn.push_back(character);
        offsets.push_back(static_cast<std::uint32_t>(offset));
    }
};

/// Neighbours with equal styles are shaped together.
struct RunStyle {
    FontLibrary::Choice font;
    std::uint32_t script = 0;
    FriBidiLevel level = 0;

    bool operator==(const RunStyle&) const = default;
};

Characters decode(std::string_view text, std::size_t begin, std::size_t end, const FontFamily& family) {
    Characters characters;
    for (std::size_t offset = begin; offset < end;) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                             static_cast<utf8proc_ssize_t>(end - offset), &code);
        auto character = length > 0 ? static_cast<char32_t>(code) : REPLACEMENT_CHARACTER;
        if (character < U' ') {
            character = U' ';
        } else if (family.capitals && character == U'ß') {
            character = U'S';
            characters.add(character, offset);
        } else if (family.capitals) {
            character = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
        }
        characters.add(character, offset);
        offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    }
    return characters;
}

/// A letter of any script but the one that Persian is written in, such as those of names, tags and addresses.
bool isForeignLetter(char32_t character) {
    const bool isArabicScript =
        (character >= 0x0600 && character <= 0x06FF) || (character >= 0x0750 && character <= 0x077F) ||
        (character >= 0x0870 && character <= 0x08FF) || (character >= 0xFB50 && character <= 0xFDFF) ||
        (character >= 0xFE70 && character <= 0xFEFF);
    return isLetter(character) && !isArabicScript;
}

bool isDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= PERSIAN_ZERO && character <= PERSIAN_ZERO + 9);
}

/// A number with an "x" for "times" before or after it, "x6" or "6x", which is no name.
bool isCount(std::u32string::const_iterator begin, std::u32string::const_iterator end) {
    if (end - begin < 2)
        return false;
    const auto first = *begin == U'x' || *begin == U'X' ? begin + 1 : begin;
    const auto last = first == begin && (*(end - 1) == U'x' || *(end - 1) == U'X') ? end - 1 : end;
    return (first != begin || last != end) &&
           std::all_of(first, last, [](char32_t c) { return isDigit(c) || c == U',' || c == U'.'; });
}

/// Persian digits in place of the ASCII ones, but in the words that are names, tags, ids and addresses: those that
/// hold a letter of another script or a "#". "سرور: server1" and "#538441" keep their digits; "۵ سکه" and "۱۲/۵۰" are
/// Persian. A name put into a sentence as its owner wrote it, in a first-strong isolate (U+2068 to U+2069), keeps its
/// digits too; an isolate of a fixed direction only orders its numbers, which are Persian like the others.
/// Persian writes zero as a dot, so a decimal point between Persian digits takes the Persian decimal separator:
/// "2.3" is drawn "۲٫۳", which "۲.۳" would not tell apart from "۲۰۳". The thousands and the percent take theirs too:
/// "12,345" is drawn "۱۲٬۳۴۵", and "30%" "۳۰٪".
void drawPersianDigits(std::u32string& text) {
    // Whether each open isolate keeps its digits as written.
    std::vector<bool> isolates;
    const auto insideName = [&isolates] { return std::ranges::find(isolates, true) != isolates.end(); };
    for (auto word = text.begin(); word != text.end();) {
        const auto begin = word;
        const auto end = std::find_if(word, text.end(), isWhiteSpace);
        const bool isAsWritten =
            !isCount(word, end) && std::any_of(word, end, [](char32_t c) { return c == U'#' || isForeignLetter(c); });
        for (; word != end; ++word) {
            if (*word == LEFT_TO_RIGHT_ISOLATE || *word == RIGHT_TO_LEFT_ISOLATE || *word == FIRST_STRONG_ISOLATE) {
                isolates.push_back(*word == FIRST_STRONG_ISOLATE);
            } else if (*word == POP_DIRECTIONAL_ISOLATE && !isolates.empty()) {
                isolates.pop_back();
            } else if (isAsWritten || insideName()) {
                continue;
            } else if (*word >= U'0' && *word <= U'9') {
                *word += PERSIAN_ZERO - U'0';
            } else if ((*word == U'.' || *word == U',') && word != begin && word + 1 != end && isDigit(*(word - 1)) &&
                       isDigit(*(word + 1))) {
                *word = *word == U'.' ? PERSIAN_DECIMAL_SEPARATOR : PERSIAN_THOUSANDS_SEPARATOR;
            } else if (*word == U'%' && word != begin && isDigit(*(word - 1))) {
                *word = PERSIAN_PERCENT_SIGN;
            }
        }
        word = std::find_if_not(end, text.end(), isWhiteSpace);
    }
}

/// Answers the level of each character, and settles an automatic `direction`.
std::vector<FriBidiLevel> embeddingLevels(const std::u32string& text, TextDirection& direction) {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    const auto count = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(characters, count, types.data());
    fribidi_get_bracket_types(characters, count, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_WLTR;
    if (direction != TextDirection::Auto) {
        base = direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    }
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base, levels.data()) == 0) {
        std::ranges::fill(levels, 0);
    }
    direction = FRIBIDI_IS_RTL(base) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    return levels;
}

/// Accents, joiners and direction marks belong to the letter before them.
bool isAttached(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME || category == UTF8PROC_CATEGORY_CF;
}

std::vector<RunStyle> runStyles(const std::u32string& text, const std::vector<FriBidiLevel>& levels,
                                const FontFamily& family) {
    FontLibrary& fonts = service<FontLibrary>();
    std::vector<RunStyle> styles;
    styles.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        RunStyle style = i > 0 ? styles.back() : RunStyle{};
        const bool keepsFace = i > 0 && (text[i] == U' ' || isAttached(text[i])) && style.font.face->has(text[i]);
        if (!keepsFace) {
            style.font = fonts.choose(family, text[i]);
        }
        if (const std::uint32_t script = FontFace::scriptOf(text[i])) {
            style.script = script;
        }
        style.level = levels[i];
        styles.push_back(style);
    }
    return styles;
}

/// The faces draw the Persian zero as a dot that is lost between the other digits at the sizes of a count or a clock.
/// It grows about its middle, and keeps its advance.
void growPersianZero(ShapedText::Glyph& glyph) {
    constexpr float GROWTH = 1.6F;
    const FontFace::Ink ink = glyph.face->ink(glyph.id);
    glyph.x += (ink.left + ink.right) / 2 * glyph.scale * (1 - GROWTH);
    glyph.y += (ink.top + ink.bottom) / 2 * glyph.scale * (1 - GROWTH);
    glyph.scale *= GROWTH;
}

/// The faces draw the Persian thousands separator as a comma on the line, much like the decimal separator: it is lifted
/// to the top of the Persian digits, where Persian writes it ("۳٬۵۲۰").
void raisePersianThousandsSeparator(ShapedText::Glyph& glyph) {
    // Where the ink of the Persian digits begins, in ems above the baseline.
    constexpr float DIGIT_TOP = -0.66F;
    glyph.y = DIGIT_TOP - glyph.face->ink(glyph.id).top * glyph.scale;
}

/// Appends a run's clusters in reading order. Their `begin` is the index of a character for now.
void addRun(const std::u32string& text, std::span<const FontFace::ShapedGlyph> run, const RunStyle& style,
            std::vector<ShapedText::Cluster>& clusters, std::vector<ShapedText::Glyph>& glyphs) {
    const auto scale = static_cast<float>(style.font.scale);
    const std::size_t firstCluster = clusters.size();
    for (const FontFace::ShapedGlyph& glyph : run) {
        if (clusters.size() == firstCluster || clusters.back().begin != glyph.cluster) {
            clusters.push_back({.begin = glyph.cluster,
                                .firstGlyph = static_cast<std::uint32_t>(glyphs.size()),
                                .level = static_cast<std::uint8_t>(style.level)});
        }
        ShapedText::Cluster& cluster = clusters.back();
        glyphs.push_back(
            {style.font.face, glyph.id, scale, cluster.advance + glyph.offsetX * scale, glyph.offsetY * scale});
        if (text[glyph.cluster] == PERSIAN_ZERO) {
            growPersianZero(glyphs.back());
        } else if (text[glyph.cluster] == PERSIAN_THOUSANDS_SEPARATOR) {
            raisePersianThousandsSeparator(glyphs.back());
        }
        cluster.advance += glyph.advance * scale;
        ++cluster.glyphCount;
    }
    if (FRIBIDI_LEVEL_IS_RTL(style.level)) {
        std::reverse(clusters.begin() + static_cast<std::ptrdiff_t>(firstCluster), clusters.end());
    }
}

/// Marks spaces and breaks, and turns character indices into byte offsets.
void finishClusters(ShapedText::Paragraph& paragraph, const Characters& characters) {
    const std::u32string& text = characters.drawn;
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());

    std::vector<ShapedText::Cluster>& clusters = paragraph.clusters;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        ShapedText::Cluster& cluster = clusters[i];
        const std::size_t next = i + 1 < clusters.size() ? clusters[i + 1].begin : text.size();
        cluster.isSpace = text[cluster.begin] == U' ';
        cluster.mayBreakAfter = breaks[next - 1] == LINEBREAK_ALLOWBREAK || breaks[next - 1] == LINEBREAK_MUSTBREAK;
        cluster.begin = characters.offsets[cluster.begin];
        cluster.end = next < text.size() ? characters.offsets[next] : paragraph.end;
    }
}

void shapeParagraph(ShapedText& shaped, std::string_view text, std::size_t begin, std::size_t end,
                    TextDirection direction, bool persianDigits) {
    ShapedText::Paragraph& paragraph = shaped.paragraphs.emplace_back();
    paragraph.begin = static_cast<std::uint32_t>(begin);
    paragraph.end = static_cast<std::uint32_t>(end);

    Characters characters = decode(text, begin, end, *shaped.family);
    if (persianDigits) {
        drawPersianDigits(characters.drawn);
    }
    if (!characters.drawn.empty()) {
        const std::vector<RunStyle> styles =
            runStyles(characters.drawn, embeddingLevels(characters.drawn, direction), *shaped.family);
        for (std::size_t first = 0, last = 0; first < styles.size(); first = last) {
            const RunStyle& style = styles[first];
            while (last < styles.size() && styles[last] == style) {
                ++last;
            }
            addRun(
                characters.drawn,
                style.font.face->shape(characters.drawn, first, last, style.script, FRIBIDI_LEVEL_IS_RTL(style.level)),
                style, paragraph.clusters, shaped.glyphs);
        }
        finishClusters(paragraph, characters);
    }
    paragraph.rightToLeft = direction == TextDirection::RightToLeft;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const FontFamily& fontFamily, TextDirection direction, bool persianDigits)
    : family(&fontFamily) {
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        shapeParagraph(*this, text, begin, end, direction, persianDigits);
        begin = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
}

}  // namespace brannoc
