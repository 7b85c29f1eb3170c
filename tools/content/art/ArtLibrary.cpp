/*
 * Reads all sheets into declarations, then expands their elements into a flat list of pictures,
 * and finally gives each alias the drawing of its original. The three passes must run in that
 * order: a picture may use a shared declaration from a sheet read later, and an alias may name a
 * picture collected later. Definitions, drawings and pictures point into the sheets instead of
 * copying them, so the library must outlive everything that uses its pictures. Names are looked up
 * through an index that may hold several pictures of one name.
 */
#include "content/art/ArtLibrary.h"

#include <cmath>
#include <set>

namespace brannoc::content {
namespace {

constexpr int LARGEST_SIDE = 4096;
/// The directions of the sides of a hull that is asked for as 1.
constexpr int FINEST_HULL_DIRECTIONS = 16;
const std::set<std::string, std::less<>> STORES{"crucial", "kesh", "core", "terrain", "images", "shared"};
// The elements that readSheet takes in. The constructor passes over them when it collects
// pictures.
const std::set<std::string, std::less<>> DECLARATIONS{"def", "table", "ramp", "paint"};
// All that a picture may carry, including the options that are read outside readDrawing: copiesOf
// takes for and if, collect takes id, atlas and pages.
const std::set<std::string, std::less<>> PICTURE_OPTIONS{"id",   "size",  "origin", "zoom",  "opaque", "soft",
                                                         "hull", "bands", "atlas",  "pages", "for",    "if"};

template <typename T>
void declareOnce(std::map<std::string, T>& entries, const std::string& name, T entry) {
    requireName(name);
    // emplace leaves an earlier entry untouched and reports it, so a second declaration is an
    // error and does not replace the first.
    if (!entries.emplace(name, std::move(entry)).second)
        throw SyntaxError("'" + name + "' is declared twice");
}

Attributes readParameters(const std::string& list) {
    Attributes parameters;
    for (const std::string& word : words(list)) {
        // Split at the first equals sign: "w=10 label" gives w the default 10 and label an empty
        // one, and a default may itself contain an equals sign.
        const size_t equals = word.find('=');
        parameters.emplace_back(word.substr(0, equals), equals == std::string::npos ? "" : word.substr(equals + 1));
    }
    return parameters;
}

void declare(const Sheet& sheet, const Element& element, Declarations& into) {
    const std::string name = element.get("id");
    const std::string data = element.get("d");
    if (element.name == "def") {
        // Keeps the addresses of the sheet and the element, which must therefore stay where they
        // are.
        declareOnce(into.definitions, name, {&sheet, &element, readParameters(data)});
    } else if (element.name == "table") {
        declareOnce(into.tables, name, readTable(words(data), element.text));
    } else if (element.name == "paint") {
        declareOnce(into.paints, name, data);
    } else if (element.name == "ramp") {
        const Words colours = words(data);
        if (colours.size() != 3)
            throw SyntaxError("a ramp needs a light, a body and a shade colour");
        declareOnce(into.ramps, name, {colours[0], colours[1], colours[2]});
    }
}

Drawing readDrawing(const Sheet& sheet, const Element& element, const Variables& variables) {
    // A misspelt option would otherwise go unnoticed and leave its default in force.
    for (const auto& [key, value] : element.attributes) {
        if (!PICTURE_OPTIONS.contains(key))
            throw SyntaxError("a picture has no option '" + key + "'; put it on a <g>");
    }
    Drawing drawing{&sheet, &element, variables};
    // Reads the drawing's variables at the time of each call. The options read after W and H are
    // set below can use them; size cannot.
    const auto option = [&](const char* key, const char* fallback) {
        return substitute(element.get(key, fallback), drawing.variables);
    };
    // One number makes a square, since front and back are then the same. Fractions round up: "10.2
    // 5" gives 11 by 5.
    const std::vector<double> size = requireNumbers(option("size", ""), 1, 2);
    drawing.width = static_cast<int>(std::ceil(size.front()));
    drawing.height = static_cast<int>(std::ceil(size.back()));
    if (std::min(drawing.width, drawing.height) < 1 || std::max(drawing.width, drawing.height) > LARGEST_SIDE) {
        throw SyntaxError("a picture's sides must be 1 to " + std::to_string(LARGEST_SIDE));
    }
    // Set after rounding, so that expressions see the real whole size. The default origin, the
    // centre, depends on both.
    drawing.variables["W"] = std::to_string(drawing.width);
    drawing.variables["H"] = std::to_string(drawing.height);
    const std::vector<double> origin = requireNumbers(option("origin", "{W/2} {H/2}"), 2, 2);
    drawing.originX = origin[0];
    drawing.originY = origin[1];
    drawing.zoom = requireNumber(option("zoom", "1"));
    drawing.opaque = requireNumber(option("opaque", "0")) != 0;
    drawing.soft = requireNumber(option("soft", "0")) != 0;
    // 1 for the finest hull; else as many directions, which include the rectangle's own.
    const double hull = requireNumber(option("hull", "0"));
    drawing.hullDirections = hull == 1 ? FINEST_HULL_DIRECTIONS : static_cast<int>(hull);
    // The cast cuts off fractions: 12.5 becomes 12, which no longer equals the number asked for
    // and is refused below.
    const bool whole = drawing.hullDirections == hull || hull == 1;
    // Only a multiple of four has directions at 0, 90, 180 and 270 degrees. Ten would step by 36
    // degrees and pass from 72 to 108, missing the rectangle's lower side.
    if (drawing.hullDirections != 0 && (!whole || drawing.hullDirections < 8 || drawing.hullDirections % 4 != 0))
        throw SyntaxError("a hull is 1, or the directions of its sides: 8, 12, 16...");
    drawing.bands = requireNumber(option("bands", "0")) != 0;
    if (drawing.hullDirections != 0 && (drawing.opaque || drawing.bands))
        throw SyntaxError("an opaque picture has no transparent margin to leave out");
    return drawing;
}

/// Whether the game ever holds both atlases in one asset store, where equal names would hide each other.
bool loadedTogether(const Picture& a, const Picture& b) {
    // Two atlases of the same store make a set of one, which equals neither pair: two terrain
    // atlases may each have a picture of the same name.
    const std::set<std::string> stores{a.sheet->store, b.sheet->store};
    return a.atlas == b.atlas || stores == std::set<std::string>{"crucial", "kesh"} ||
           stores == std::set<std::string>{"core", "terrain"};
}

}  // namespace

std::vector<Variables> Sheet::copiesOf(const Element& element, const Variables& outer) const {
    std::vector<Variables> copies = variants(
        element.get("for"), outer, [this](const std::string& name) { return find(&Declarations::tables, name); });
    if (const std::string condition = element.get("if"); !condition.empty()) {
        // Judged for each copy with that copy's own variables, so a condition can leave out single
        // members of a series.
        std::erase_if(copies, [&](const Variables& copy) { return !holds(substitute(condition, copy), copy); });
    }
    return copies;
}

ArtLibrary::ArtLibrary(const Path& artFolder) {
    // Reads every sheet before any picture is collected, because files come in no order that puts
    // shared declarations first.
    for (const Path& file : filesUnder(artFolder, ".svg"))
        readSheet(file, artFolder);
    for (const Sheet& sheet : _sheets) {
        for (const Element& element : sheet.root.children) {
            if (!DECLARATIONS.contains(element.name))
                collect(sheet, element, {});
        }
    }
    // Needs the complete list. An alias of an alias works in either order, since resolveAlias
    // follows names and does not rely on a drawing already filled in.
    for (Picture& picture : _pictures) {
        if (!picture.aliasOf.empty())
            blaming(picture.location, [&] { resolveAlias(picture); });
    }
}

void ArtLibrary::readSheet(const Path& file, const Path& artFolder) {
    const Path relative = file.lexically_relative(artFolder);
    // A sheet that lies directly in the art folder gets its own file name here, which is no store,
    // and is refused.
    const std::string store = *relative.begin();
    if (!STORES.contains(store))
        throw SourceError({file}, "is not in the folder of a store");
    // The second part of the path without its extension: terrain/hills.svg and terrain/hills/a.svg
    // both belong to the group hills.
    const std::string group = std::next(relative.begin())->stem();
    // A deque does not move its members when it grows at the end, so the pointers to earlier
    // sheets and their elements stay valid. The pointer to _shared is one reason why the library
    // cannot be copied.
    Sheet& sheet = _sheets.emplace_back(Sheet{file, store, group, readXml(file), {}, &_shared});
    for (const Element& element : sheet.root.children) {
        blaming({file, element.line}, [&] { declare(sheet, element, store == "shared" ? _shared : sheet.own); });
    }
}

// Adds the pictures of an element and, for a group, of everything inside it. Each copy of a group
// passes its variables down, so a group with 3 copies that holds a picture with 4 yields 12
// pictures, whose names must differ.
void ArtLibrary::collect(const Sheet& sheet, const Element& element, const Variables& outer) {
    const Location location{sheet.file, element.line};
    blaming(location, [&] {
        if (sheet.store == "shared")
            throw SyntaxError("a shared sheet holds only declarations");
        for (const Variables& variables : sheet.copiesOf(element, outer)) {
            if (element.name == "g") {
                for (const Element& child : element.children)
                    collect(sheet, child, variables);
                continue;
            }
            // The atlas starts as the store's name, so that outside terrain a store has one atlas.
            Picture picture{substitute(element.get("id"), variables), sheet.store, &sheet, location, {}, {}, {}};
            picture.group = substitute(element.get("pages", sheet.group), variables);
            requireName(picture.group);
            // Terrain is split into several atlases: by the element's atlas option, else by the
            // sheet's group.
            if (sheet.store == "terrain")
                picture.atlas = substitute(element.get("atlas", sheet.group), variables);
            if (element.name == "pic") {
                picture.drawing = readDrawing(sheet, element, variables);
            } else if (element.name == "alias") {
                picture.aliasOf = substitute(element.get("of"), variables);
                requireName(picture.aliasOf);
            } else {
                throw SyntaxError("<" + element.name + "> must be inside a <pic> or a <def>");
            }
            add(std::move(picture));
        }
    });
}

void ArtLibrary::add(Picture picture) {
    requireName(picture.name);
    requireName(picture.atlas);
    // Checks against every earlier picture of the name, not just the first, since several may
    // coexist in atlases that are not loaded together.
    for (auto [entry, end] = _indexByName.equal_range(picture.name); entry != end; ++entry) {
        const Picture& earlier = _pictures[entry->second];
        if (loadedTogether(picture, earlier)) {
            throw SyntaxError("duplicate picture '" + picture.name + "', also at " + earlier.location.text());
        }
    }
    // Holds positions, not pointers, because the vector moves its pictures as it grows. The
    // position is taken before the push, when the size is still the new picture's index.
    _indexByName.emplace(picture.name, _pictures.size());
    _pictures.push_back(std::move(picture));
}

const Picture& ArtLibrary::require(const std::string& name, const std::string& atlas) const {
    const Picture* best = nullptr;
    for (auto [entry, end] = _indexByName.equal_range(name); entry != end; ++entry) {
        // The first candidate stands until one from the wanted atlas replaces it. With "tree" in
        // atlases a and b, in that order, asking for b gives b's, and asking for c gives a's.
        const Picture& candidate = _pictures[entry->second];
        // An alias under its original's name only lends that picture to another store.
        if (candidate.aliasOf != name && (!best || candidate.atlas == atlas))
            best = &candidate;
    }
    if (!best)
        throw SyntaxError("unknown picture '" + name + "'");
    return *best;
}

void ArtLibrary::resolveAlias(Picture& alias) const {
    const Picture* original = &alias;
    for (size_t hops = 0; !original->aliasOf.empty(); ++hops) {
        // A chain without a circle passes each picture at most once, so more hops than pictures
        // prove a circle.
        if (hops > _pictures.size())
            throw SyntaxError("the alias '" + alias.name + "' leads in a circle");
        // Prefers the atlas of the alias just reached, which can differ from that of the alias the
        // search began with.
        original = &require(original->aliasOf, original->atlas);
    }
    // Copies the drawing alone: the alias keeps its own name, atlas and pages.
    alias.drawing = original->drawing;
}

}  // namespace brannoc::content
