// Every sheet of the art folder, read into declarations and a list of named pictures.
#pragma once

#include <deque>

#include "content/art/Xml.h"
#include "content/base/SourceError.h"
#include "content/base/Variants.h"

namespace brannoc::content {

/// The store whose pictures become single files.
inline constexpr std::string_view LOOSE_IMAGES = "images";

struct Sheet;

/// A reusable shape.
struct Definition {
    const Sheet* sheet = nullptr;
    const Element* body = nullptr;
    Attributes parameters;  // with their defaults; an empty default means none
};

struct Ramp {
    std::string light;
    std::string body;
    std::string shade;
};

struct Declarations {
    std::map<std::string, Definition> definitions;
    std::map<std::string, Table> tables;
    std::map<std::string, Ramp> ramps;
    std::map<std::string, std::string> paints;
};

struct Sheet {
    Path file;
    std::string store;
    std::string group;  // the sheets of a group share pages
    Element root;
    Declarations own;
    const Declarations* shared = nullptr;

    /// The sheet's own declaration of that kind and name, else the shared one, else null.
    template <typename T>
    const T* find(std::map<std::string, T> Declarations::*kind, const std::string& name) const {
        for (const Declarations* declarations : {&own, shared}) {
            const auto& entries = declarations->*kind;
            if (const auto found = entries.find(name); found != entries.end())
                return &found->second;
        }
        return nullptr;
    }

    /// The variables of each copy that the element's `for` and `if` ask for.
    std::vector<Variables> copiesOf(const Element& element, const Variables& outer) const;
};

struct Drawing {
    const Sheet* sheet = nullptr;
    const Element* body = nullptr;
    Variables variables;
    int width = 0;
    int height = 0;
    double originX = 0;
    double originY = 0;
    double zoom = 1;
    bool opaque = false;
    bool soft = false;
    /// The directions of the sides of the hull that the atlas gives, which the game draws in place of its rectangle; 0
    /// for none. Each side past the third is one more triangle, which costs a software renderer as much as a few
    /// hundred pixels: a large, faint picture draws for less with a hull of fewer sides and a wider margin.
    int hullDirections = 0;
    /// Whether the atlas gives the colours of its rows, which the game draws as plain colour: every column of the
    /// picture is the same and opaque.
    bool bands = false;
};

struct Picture {
    std::string name;
    std::string atlas;
    const Sheet* sheet = nullptr;
    Location location;
    Drawing drawing;  // of an alias: that of its original
    std::string aliasOf;
    std::string group;  // of pages: its sheet's, unless it names another
};

class ArtLibrary {
public:
    explicit ArtLibrary(const Path& artFolder);
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    const std::vector<Picture>& pictures() const { return _pictures; }

    /// The picture of that name, from `atlas` when several atlases have one.
    const Picture& require(const std::string& name, const std::string& atlas) const;

private:
    void readSheet(const Path& file, const Path& artFolder);
    void collect(const Sheet& sheet, const Element& element, const Variables& outer);
    void add(Picture picture);
    void resolveAlias(Picture& alias) const;

    Declarations _shared;
    std::deque<Sheet> _sheets;
    std::vector<Picture> _pictures;
    std::multimap<std::string, size_t> _indexByName;
};

}  // namespace brannoc::content
