/*
 * A paint is read recursively: an opacity suffix is peeled off first, then a hex colour or a
 * gradient is recognised, and anything else is a name that is replaced by its notation and read
 * again. Names come from the sheet's paints or from its ramps, whose suffix selects a use. The
 * result is a list of stops, with an SVG element name when it is a gradient.
 */
#include "content/art/Paint.h"

#include "content/art/ArtLibrary.h"

namespace brannoc::content {
namespace {

constexpr int DEEPEST_NAMING = 8;

struct GradientKind {
    std::string_view prefix;
    const char* element;
    const char* geometry;
};

// Attributes left out rely on SVG's defaults: a linear gradient runs from left to right across the
// shape's box, so "h(" needs none, and "d(" adds only the downward part.
constexpr GradientKind GRADIENTS[] = {
    {"v(", "linearGradient", R"(x2="0" y2="1")"},
    {"h(", "linearGradient", ""},
    {"d(", "linearGradient", R"(y2="1")"},
    {"r(", "radialGradient", ""},
    {"ball(", "radialGradient", R"(cx=".36" cy=".3" r=".75")"},
};

/// What each use of a ramp stands for.
const std::map<std::string, std::string> RAMP_USES{
    {"", "v({light},{body}@.35,{shade})"},
    {".h", "h({light},{body}@.35,{shade})"},
    {".ball", "ball({light},{body}@.45,{shade})"},
    {".glow", "r({body}/.85,{body}/.25@.45,{body}/0)"},
    {".light", "{light}"},
    {".body", "{body}"},
    {".shade", "{shade}"},
};

bool isHexColour(const std::string& text) {
    return text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

std::string meaningOf(const std::string& name, const Sheet& sheet) {
    // A declared paint wins over a ramp, even when its name contains a dot.
    if (const std::string* named = sheet.find(&Declarations::paints, name))
        return *named;
    // Without a dot the whole name is the ramp and the use is empty, which gives the vertical
    // gradient. With "gold.ball" the ramp is "gold" and the use is ".ball".
    const size_t dot = std::min(name.find('.'), name.size());
    const Ramp* ramp = sheet.find(&Declarations::ramps, name.substr(0, dot));
    const auto use = RAMP_USES.find(name.substr(dot));
    if (!ramp || use == RAMP_USES.end())
        throw SyntaxError("unknown paint '" + name + "'");
    return substitute(use->second, {{"light", ramp->light}, {"body", ramp->body}, {"shade", ramp->shade}});
}

Paint read(const std::string& text, const Sheet& sheet, int depth);

Paint readGradient(const GradientKind& kind, const Words& stops, const Sheet& sheet, int depth) {
    // Two stops are also what keeps the division by size - 1 below from dividing by zero.
    if (stops.size() < 2)
        throw SyntaxError("a gradient needs two colours or more");
    Paint paint{kind.element, kind.geometry, {}};
    for (size_t i = 0; i < stops.size(); ++i) {
        const Words fields = split(stops[i], "@");
        const Paint colour = read(fields.front(), sheet, depth);
        if (!colour.element.empty())
            throw SyntaxError("'" + fields.front() + "' is a gradient, where a colour is needed");
        // The even spacing goes by position in the list, whatever offsets the neighbours were
        // given: three stops get 0, 0.5 and 1, and "@.35" on the second changes that one alone.
        const double evenly = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
        paint.stops.push_back(colour.stops.front());
        paint.stops.back().offset = fields.size() > 1 ? requireNumber(fields[1]) : evenly;
    }
    return paint;
}

Paint read(const std::string& text, const Sheet& sheet, int depth) {
    // Depth grows only when a name is replaced by its meaning, so eight replacements in a row are
    // accepted and a ninth ends a circular definition.
    if (depth > DEEPEST_NAMING)
        throw SyntaxError("the paint '" + text + "' is made from itself");
    // A closing bracket at the end means that the slash belongs to a stop inside the gradient.
    // After the bracket it scales every stop, and suffixes multiply: "#fff/.5/.5" has alpha 0.25.
    if (const size_t slash = text.rfind('/'); slash != std::string::npos && !text.ends_with(')')) {
        Paint paint = read(text.substr(0, slash), sheet, depth);
        for (Paint::Stop& stop : paint.stops)
            stop.alpha *= requireNumber(text.substr(slash + 1));
        return paint;
    }
    if (isHexColour(text))
        return {"", "", {{text}}};
    for (const GradientKind& kind : GRADIENTS) {
        if (!text.starts_with(kind.prefix) || !text.ends_with(')'))
            continue;
        const std::string stops = text.substr(kind.prefix.size(), text.size() - kind.prefix.size() - 1);
        return readGradient(kind, split(stops, ","), sheet, depth);
    }
    return read(meaningOf(text, sheet), sheet, depth + 1);
}

}  // namespace

Paint readPaint(const std::string& text, const Sheet& sheet) {
    return read(text, sheet, 0);
}

}  // namespace brannoc::content
