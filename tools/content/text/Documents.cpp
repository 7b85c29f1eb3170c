/*
 * Turns one source file into package entries, choosing by the end of its name. A set yields a file
 * for each member and each variant of that member's `$for`, with the same variables filled into
 * the file's name and its content. Any other JSON is parsed and written out again, so a malformed
 * one stops here and comments and spacing are dropped; the rest is copied.
 */
#include "content/text/Documents.h"

#include <nlohmann/json.hpp>

#include "content/base/Variants.h"

namespace brannoc::content {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view FIELD_OPENING = "${";

Json parse(const Path& file) {
    try {
        return Json::parse(readFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw SourceError({file}, error.what());
    }
}

Json filledText(const std::string& text, const Variables& variables) {
    const std::string result = substitute(text, variables, FIELD_OPENING);
    // The first closing brace must be the last character, so `${a}${b}` stays a text. With n = 5,
    // `${n}` becomes the number 5, but `${n} coins` the string "5 coins".
    const bool onlyAField = text.starts_with(FIELD_OPENING) && text.find('}') == text.size() - 1;
    const auto number = onlyAField ? readNumber(result) : std::nullopt;
    return number ? Json::parse(numberText(*number)) : Json(result);
}

Json filled(const Json& value, const Variables& variables) {
    if (value.is_string())
        return filledText(value.get<std::string>(), variables);
    if (!value.is_structured())
        return value;
    Json result = value.is_array() ? Json::array() : Json::object();
    // An array's items come with their indexes as keys, which are ignored. `$for` has done its
    // work by now and is left out of objects at every depth.
    for (const auto& [key, member] : value.items()) {
        if (value.is_array())
            result.push_back(filled(member, variables));
        else if (key != "$for")
            result[substitute(key, variables, FIELD_OPENING)] = filled(member, variables);
    }
    return result;
}

void packageSet(const Path& file, const std::string& folder, Package& package) {
    const Json set = parse(file);
    if (!set.is_object())
        throw SyntaxError("a set must be an object");
    for (const auto& [pattern, document] : set.items()) {
        const Json clauses = document.contains("$for") ? document["$for"] : Json("");
        if (!clauses.is_string())
            throw SyntaxError("the \"$for\" of '" + pattern + "' must be a string");
        for (const Variables& variables : variants(clauses.get<std::string>(), {})) {
            const std::string name = substitute(pattern, variables, FIELD_OPENING);
            requireName(name);
            package.addBytes(folder + name + ".json", {file}, filled(document, variables).dump());
        }
    }
}

}  // namespace

void packageDocument(const Path& file, const std::string& folder, Package& package) {
    const std::string name = file.filename();
    // `.set.json` also ends in `.json`, so it must be tested first.
    if (name.ends_with(".set.json"))
        blaming({file}, [&] { packageSet(file, folder, package); });
    else if (name.ends_with(".json"))
        package.addBytes(folder + name, {file}, parse(file).dump());
    else
        package.addCopy(folder + name, file);
}

}  // namespace brannoc::content
