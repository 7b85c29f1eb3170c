#pragma once

/// The packaged font files, each opened when a character first needs it. Reached as `service<FontLibrary>()`.

#include <map>
#include <memory>
#include <string_view>

#include "platform/display/text/FontFamily.h"

namespace brannoc {

class FontFace;

class FontLibrary {
public:
    struct Choice {
        const FontFace* face = nullptr;
        double scale = 1;

        bool operator==(const Choice&) const = default;
    };

    FontLibrary();
    ~FontLibrary();

    /// The first face of the family or its fallbacks that has the character; failing that, the family's own.
    Choice choose(const FontFamily& family, char32_t character);

private:
    const FontFace& open(std::string_view file);

    std::map<std::string_view, std::unique_ptr<FontFace>> _faces;
};

}  // namespace brannoc
