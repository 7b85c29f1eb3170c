#pragma once

/// The logical font families: which packaged faces draw them, and where their lines sit.

#include <span>
#include <string_view>

namespace brannoc {

inline constexpr const char* FONT_LATIN_TITLE = "Panton Black Caps";
inline constexpr const char* FONT_PERSIAN_TITLE = "Lahzeh-FaNum Black";
inline constexpr const char* FONT_PERSIAN_BODY = "Lahzeh-FaNum Medium";
inline constexpr const char* FONT_GLOBAL = "Calibri Bold";
/// Shows text exactly as typed. It stands in for every unknown name.
inline constexpr const char* FONT_PLAIN = "_sans";
inline constexpr const char* FONT_MONOSPACE = "_typewriter";

struct FontFamily {
    struct Face {
        std::string_view file;
        /// Evens out the apparent size of faces that share a line.
        double scale = 1;
        /// False leaves Persian digits to the next face.
        bool drawsDigits = true;
    };

    /// The upward shift that text of a family needs, at the two sizes at which it was calibrated.
    struct Correction {
        double at14 = 0;
        double at48 = 0;
    };

    std::string_view name;
    /// In order of preference. `fallbackFaces()` follow them.
    std::span<const Face> faces;
    Correction anchors;
    /// How far above the baseline the eye sees the middle of a line, in ems.
    double middle = 0;
    /// From baseline to baseline, in ems, once the correction is applied as leading.
    double spacing = 0;
    bool capitals = false;

    static const FontFamily& named(std::string_view name);
    static std::span<const Face> fallbackFaces();
    /// The face that draws a mark of Persian numbers in every family, or null for any other character.
    static const Face* numberMarkFace(char32_t character);

    /// The height of a line after its correction, with the glyphs in the middle. The same for every family.
    static double correctedLineHeight(double size);

    bool needsCorrection() const;
    /// What to add to a text's top and to its leading, so that it sits in the middle of its line. Mostly negative.
    double correction(double size) const;
    /// From the top of the first line to its baseline.
    double ascent(double size) const;
    double lineHeight(double size) const;
    double baselineDistance(double size, double leading) const;
};

}  // namespace brannoc
