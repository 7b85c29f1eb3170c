#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/text/TextField.h"
#include "platform/display/text/TextLayout.h"

namespace brannoc {

/// The characters of a one-line text in the order in which they stand on the screen, from left to right.
inline std::string asSeen(const TextField& field) {
    std::string seen;
    for (const TextLayout::Cell& cell : field.layout().lines().front().cells) {
        seen += field.text().substr(cell.begin, cell.end - cell.begin);
    }
    return seen;
}

/// The glyphs that a layout draws.
inline std::vector<std::uint32_t> glyphIds(const TextLayout& layout) {
    std::vector<std::uint32_t> ids;
    for (const TextLayout::Glyph& glyph : layout.glyphs())
        ids.push_back(glyph.id);
    return ids;
}

/// The glyphs of `drawn` in the field's font, with every digit as it is written.
inline std::vector<std::uint32_t> glyphsOf(std::string_view drawn, const TextField& field) {
    TextFormat asWritten = field.format();
    asWritten.persianDigits = false;
    return glyphIds(TextLayout(drawn, asWritten));
}

/// Whether the field draws its text with every digit as it is written.
inline bool drawsDigitsAsWritten(const TextField& field) {
    return glyphIds(field.layout()) == glyphsOf(field.text(), field);
}

}  // namespace brannoc
