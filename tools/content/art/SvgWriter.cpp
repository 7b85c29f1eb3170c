/*
 * A picture's element tree is walked recursively, with definitions, slots and nested pictures
 * expanded in place into groups. For each element the attributes are evaluated, the short ones are
 * translated into SVG attributes, and what remains is written as it stands. Gradients, clips and
 * filters met on the way are gathered as shared entries, which is why the body is built before the
 * document around it. Ids and attribute order follow from the content, so equal input gives equal
 * text.
 */
#include "content/art/SvgWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "content/art/Paint.h"

namespace brannoc::content {
namespace {

// Uses of definitions and nested pictures count towards this, but plain elements inside each other
// do not.
constexpr int DEEPEST_NESTING = 32;
// SVG's default filter area reaches only a tenth beyond the shape's box and would cut off wide
// glows. Filters also work in linear colour by default, which would change the blended colours.
constexpr std::string_view FILTER_AREA =
    R"(filterUnits="userSpaceOnUse" x="-4096" y="-4096" width="8192" height="8192" color-interpolation-filters="sRGB")";

const std::set<std::string, std::less<>> SVG_ELEMENTS{
    "g",   "path", "rect",     "circle", "ellipse", "line",           "polygon",        "polyline", "text",
    "use", "defs", "clipPath", "mask",   "pattern", "linearGradient", "radialGradient", "stop",     "filter"};

/// The attributes that a basic shape's `d` lists in order.
struct ShapeData {
    // Values beyond this count are optional, up to the number of names: a rect's "0 0 10 20" sets
    // the position and size, and a fifth value sets rx.
    size_t required;
    Words names;
};
const std::map<std::string, ShapeData> SHAPES{
    {"rect", {4, {"x", "y", "width", "height", "rx"}}},
    {"circle", {3, {"cx", "cy", "r"}}},
    {"ellipse", {4, {"cx", "cy", "rx", "ry"}}},
};

/// Where an element was written: its sheet, and the use of a definition whose children a <slot/> stands for.
struct Context {
    const Sheet* sheet = nullptr;
    const Sheet* palette = nullptr;  // the picture's sheet, whose own ramps a shared shape may be given
    // Null outside a definition, where a slot stays empty. The pointers below refer to the
    // callers' stack frames, which outlive the recursion that uses them.
    const Element* call = nullptr;
    const Context* caller = nullptr;
    const Variables* callerVariables = nullptr;
    int depth = 0;
};

/// An element's attributes with their expressions evaluated. The writer takes out each one that it translates.
class Options {
public:
    Options(const Element& element, const Variables& variables) {
        for (const auto& [key, value] : element.attributes) {
            // These two control whether and how often an element is written, and are not part of
            // its output.
            if (key == "for" || key == "if")
                continue;
            if (!_values.emplace(key, trimmed(substitute(value, variables))).second)
                throw SyntaxError("'" + key + "' is given twice");
        }
    }

    // Removing the entry keeps a translated attribute out of text(), which writes all that is
    // left.
    std::optional<std::string> take(const std::string& key) {
        auto entry = _values.extract(key);
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }

    void set(const std::string& key, std::string value) { _values[key] = std::move(value); }
    // Unlike set, this keeps a value that is already there, so it suits defaults.
    void suggest(const std::string& key, std::string value) { _values.emplace(key, std::move(value)); }

    std::string text() const {
        std::string result;
        for (const auto& [key, value] : _values)
            result += fmt::format(R"( {}="{}")", key, escapeXml(value));
        return result;
    }

private:
    std::map<std::string, std::string> _values;
};

std::string starPath(const std::string& data) {
    const std::vector<double> values = requireNumbers(data, 2, 3);
    const bool pointed = values.size() == 3;
    // Two values give a regular polygon, three a star whose odd corners use the second radius: "5
    // 10 4" makes ten corners, alternating between 10 and 4.
    const int corners = static_cast<int>(values[0]) * (pointed ? 2 : 1);
    std::string path;
    for (int i = 0; i < corners; ++i) {
        const double radius = pointed && i % 2 ? values[2] : values[1];
        const double angle = 2 * std::numbers::pi * i / corners;
        // Angle 0 points straight up, since y grows downwards: "4 10" starts at (0, -10) and
        // continues at (10, 0).
        path += fmt::format("{}{:.2f} {:.2f}", i ? 'L' : 'M', radius * std::sin(angle), -radius * std::cos(angle));
    }
    return path + "z";
}

void translateGeometry(const std::string& element, Options& options) {
    const auto data = options.take("d");
    // Without the short form, the element's ordinary SVG attributes pass through.
    if (!data)
        return;
    if (const auto shape = SHAPES.find(element); shape != SHAPES.end()) {
        const auto& [required, names] = shape->second;
        const std::vector<double> values = requireNumbers(*data, required, names.size());
        for (size_t i = 0; i < values.size(); ++i)
            options.set(names[i], numberText(values[i]));
    } else if (element == "star") {
        options.set("d", starPath(*data));
    } else if (element == "path" && data->find_first_of("Mm") == 0) {
        options.set("d", *data);
    } else {
        throw SyntaxError("<" + element + "> cannot use d=\"" + *data + "\"");
    }
}

void translateTransform(Options& options) {
    std::string transform;
    const auto step = [&](const char* key, const char* function, size_t least, size_t most) {
        const auto values = options.take(key);
        if (values)
            transform += fmt::format("{}({}) ", function, fmt::join(requireNumbers(*values, least, most), " "));
    };
    // The order is fixed here, however the attributes were written. SVG applies the last function
    // first, so a shape is scaled and turned about its own origin before it is moved: with at="10
    // 0" and scale="2" the point (1, 0) lands on (12, 0).
    step("at", "translate", 2, 2);
    step("rot", "rotate", 1, 3);
    step("scale", "scale", 1, 2);
    transform += options.take("transform").value_or("");
    if (!transform.empty())
        options.set("transform", trimmed(transform));
}

// The variables are a copy, so the caller's values stay as they were. A named attribute comes
// first, then the value at that position in d, then the default, and last a variable of the same
// name that is already in scope.
Variables bindParameters(const Definition& definition, Options& options, Variables variables) {
    const Attributes& parameters = definition.parameters;
    const Words given = words(options.take("d").value_or(""), parameters.size());
    if (given.size() > parameters.size())
        throw SyntaxError("this shape takes no values");
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& [name, fallback] = parameters[i];
        // Taking the parameter out also hides it from the later translations: a parameter named
        // "f" is a value for the shape and not a fill.
        if (const auto named = options.take(name))
            variables[name] = *named;
        else if (i < given.size())
            variables[name] = given[i];
        else if (!fallback.empty())
            variables[name] = substitute(fallback, variables);
        else if (!variables.contains(name))
            throw SyntaxError("the value '" + name + "' is missing");
    }
    return variables;
}

// One writer serves one document, because the shared entries and their numbers belong to it.
class Writer {
public:
    Writer(const ArtLibrary& library, std::string atlas) : _library(library), _atlas(std::move(atlas)) {}

    std::string document(const Drawing& drawing) {
        const std::string body = drawingBody(drawing, 0);
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}"><defs>{}</defs>)"
            R"(<g fill="none" stroke="{}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
            -drawing.originX, -drawing.originY, drawing.width, drawing.height, _defs, paint("ink", *drawing.sheet),
            body);
    }

private:
    std::string drawingBody(const Drawing& drawing, int depth) {
        // A nested picture starts afresh with its own sheet, palette and variables, and without a
        // call, so nothing of the surroundings leaks in except the depth.
        const std::string body = children(*drawing.body, drawing.variables,
                                          {.sheet = drawing.sheet, .palette = drawing.sheet, .depth = depth});
        return drawing.zoom == 1 ? body : fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", drawing.zoom, body);
    }

    std::string children(const Element& parent, const Variables& outer, const Context& context) {
        std::string result;
        for (const Element& child : parent.children) {
            blaming({context.sheet->file, child.line}, [&] {
                // Checked inside the blamed block so that the error can point to the child's own
                // line.
                if (context.depth > DEEPEST_NESTING)
                    throw SyntaxError("<" + child.name + "> contains itself");
                for (const Variables& variables : context.sheet->copiesOf(child, outer))
                    result += element(child, variables, context);
            });
        }
        return result;
    }

    std::string element(const Element& source, const Variables& variables, const Context& context) {
        Options options(source, variables);
        std::string tag = "g";
        std::string inside;
        // Definitions are looked up first, so a sheet can give its own meaning to the name of an
        // SVG element. Inside, names resolve in the sheet of the definition, while the palette
        // stays that of the picture.
        if (const Definition* definition = context.sheet->find(&Declarations::definitions, source.name)) {
            const Context inner{definition->sheet, context.palette, &source, &context, &variables, context.depth + 1};
            inside = children(*definition->body, bindParameters(*definition, options, variables), inner);
        } else if (source.name == "slot") {
            if (context.call)
                inside = children(*context.call, *context.callerVariables, *context.caller);
        } else if (const auto name = options.take("pic")) {
            inside = drawingBody(_library.require(*name, _atlas).drawing, context.depth + 1);
        } else if (source.name == "star" || source.name.starts_with("fe") || SVG_ELEMENTS.contains(source.name)) {
            tag = source.name == "star" ? "path" : source.name;
            translateGeometry(source.name, options);
            inside = tag == "text" ? label(source, variables, options) : children(source, variables, context);
        } else {
            throw SyntaxError("unknown element <" + source.name + ">");
        }

        // Must be taken before the text is written, or it would end up as an attribute.
        const auto mirror = options.take("mirror");
        translatePaints(options, *context.palette);
        translateEffects(options, *context.palette);
        translateTransform(options);
        std::string written = fmt::format("<{0}{1}>{2}</{0}>", tag, options.text(), inside);
        if (!mirror)
            return written;
        if (*mirror != "x" && *mirror != "y")
            throw SyntaxError("mirror is either x or y");
        // The copy is flipped around the surrounding origin and includes the element's own
        // transform, so a shape moved to x = 20 appears at x = -20 as well.
        return fmt::format(R"svg({0}<g transform="scale({1})">{0}</g>)svg", written, *mirror == "x" ? "-1 1" : "1 -1");
    }

    static std::string label(const Element& source, const Variables& variables, Options& options) {
        options.suggest("font-family", "Play");
        options.suggest("font-weight", "bold");
        options.suggest("text-anchor", "middle");
        // The outline is painted first, so a thick stroke does not eat into the letters.
        options.suggest("paint-order", "stroke");
        return escapeXml(substitute(source.text, variables));
    }

    void translatePaints(Options& options, const Sheet& sheet) {
        const auto stroke = [&](const std::string& text) {
            const Words fields = words(text, 2);
            if (fields.empty())
                throw SyntaxError("a stroke needs a paint");
            options.set("stroke", paint(fields[0], sheet));
            // Without a width the inherited one applies, which is 3 from the document's outer
            // group unless a nearer element sets it.
            if (fields.size() > 1)
                options.set("stroke-width", numberText(requireNumber(fields[1])));
        };
        if (const auto fill = options.take("f"))
            options.set("fill", paint(*fill, sheet));
        // The order of these steps decides conflicts: "p" removes the outline, and a following "s"
        // or "l" brings it back. "l" clears the fill unless one has been given.
        if (const auto flat = options.take("p")) {
            options.set("fill", paint(*flat, sheet));
            options.set("stroke", "none");
        }
        if (const auto outline = options.take("s"))
            stroke(*outline);
        if (const auto line = options.take("l")) {
            stroke(*line);
            options.suggest("fill", "none");
        }
        if (const auto opacity = options.take("o"))
            options.set("opacity", numberText(requireNumber(*opacity)));
    }

    void translateEffects(Options& options, const Sheet& sheet) {
        if (const auto path = options.take("clip")) {
            options.set("clip-path", define("clipPath", "", fmt::format(R"(<path d="{}"/>)", escapeXml(*path))));
        }
        std::string filter;
        // A primitive without an input continues from the previous result, so with both effects
        // the blur also softens the halo.
        if (const auto glow = options.take("glow"))
            filter += haloFilter(*glow, sheet);
        if (const auto blur = options.take("blur"))
            filter += fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", requireNumber(*blur));
        if (!filter.empty())
            options.set("filter", define("filter", FILTER_AREA, filter));
    }

    static std::string haloFilter(const std::string& text, const Sheet& sheet) {
        const Words fields = words(text);
        if (fields.size() != 2)
            throw SyntaxError("a glow needs a colour and a radius");
        const Paint colour = readPaint(fields[0], sheet);
        const Paint::Stop& stop = colour.stops[colour.stops.size() / 2];  // of a ramp, its body
        return fmt::format(
            R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}" result="shape"/><feFlood flood-color="{}" flood-opacity="{}"/>)"
            R"(<feComposite in2="shape" operator="in" result="halo"/>)"
            R"(<feMerge><feMergeNode in="halo"/><feMergeNode in="halo"/><feMergeNode in="SourceGraphic"/></feMerge>)",
            requireNumber(fields[1]), stop.colour, stop.alpha);
    }

    std::string paint(const std::string& text, const Sheet& sheet) {
        // References that are already SVG pass through, as does the absence of paint.
        if (text == "none" || text.starts_with("url("))
            return text;
        const Paint read = readPaint(text, sheet);
        if (read.element.empty())
            return colourText(read.stops.front());
        std::string stops;
        for (const Paint::Stop& stop : read.stops) {
            stops += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", stop.offset, stop.colour,
                                 stop.alpha);
        }
        return define(read.element, read.geometry, stops);
    }

    static std::string colourText(const Paint::Stop& stop) {
        const std::string& hex = stop.colour;
        // Short hex must be doubled before alpha is appended: "#fa0" at alpha 0.5 becomes
        // "#ffaa0080".
        const std::string full = hex.size() == 4 ? fmt::format("#{0}{0}{1}{1}{2}{2}", hex[1], hex[2], hex[3]) : hex;
        return fmt::format("{}{:02x}", full, std::lround(std::clamp(stop.alpha, 0.0, 1.0) * 255));
    }

    /// Adds an entry to the document's <defs>, once, and gives the reference to it.
    std::string define(std::string_view tag, std::string_view attributes, const std::string& inside) {
        // The entry's full content is the key, and its number is the map's size before insertion.
        // A second use of the same gradient therefore finds the first entry and returns the same
        // reference.
        const auto [entry, isNew] = _defined.emplace(fmt::format("{} {} {}", tag, attributes, inside), _defined.size());
        if (isNew)
            _defs += fmt::format(R"(<{0} id="_{1}" {2}>{3}</{0}>)", tag, entry->second, attributes, inside);
        return fmt::format("url(#_{})", entry->second);
    }

    const ArtLibrary& _library;
    std::string _atlas;
    std::string _defs;
    std::map<std::string, size_t> _defined;
};

}  // namespace

std::string writeSvg(const Picture& picture, const ArtLibrary& library) {
    try {
        return blaming(picture.location, [&] { return Writer(library, picture.atlas).document(picture.drawing); });
    } catch (const SourceError& error) {
        // An error inside a shared definition points to that definition, so the picture being
        // written is added here.
        throw SourceError(error, fmt::format("in '{}' of {}", picture.name, picture.location.text()));
    }
}

}  // namespace brannoc::content
