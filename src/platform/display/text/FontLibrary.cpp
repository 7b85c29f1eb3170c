/*
 * Picks a face for each character by trying the family's faces and then the fallbacks, and keeps
 * each opened font for the library's lifetime, so the pointers in a `Choice` last as long.
 */
#include "platform/display/text/FontLibrary.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/text/FontFace.h"

namespace brannoc {

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

FontLibrary::Choice FontLibrary::choose(const FontFamily& family, char32_t character) {
    if (const FontFamily::Face* mark = FontFamily::numberMarkFace(character))
        return {&open(mark->file), mark->scale};
    // Persian digits skip a face whose `drawsDigits` is false, even if it has them.
    const bool isPersianDigit = character >= U'۰' && character <= U'۹';
    for (const auto candidates : {family.faces, FontFamily::fallbackFaces()}) {
        for (const FontFamily::Face& candidate : candidates) {
            if (const FontFace& face = open(candidate.file);
                face.has(character) && (candidate.drawsDigits || !isPersianDigit)) {
                return {&face, candidate.scale};
            }
        }
    }
    return {&open(family.faces.front().file), family.faces.front().scale};
}

const FontFace& FontLibrary::open(std::string_view file) {
    // The map keeps only a view of the name, so its characters must outlive the library.
    std::unique_ptr<FontFace>& face = _faces[file];
    if (!face) {
        face = std::make_unique<FontFace>(Runtime::current().packagePath(concat("asset/fonts/", file)));
    }
    return *face;
}

}  // namespace brannoc
