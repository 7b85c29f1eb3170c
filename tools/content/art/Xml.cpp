/*
 * GLib's parser reports tags and text through callbacks, which build the element tree on a stack.
 * A start tag pushes an element, text goes to the innermost one, and an end tag moves the finished
 * element into its parent. The stack begins with a placeholder that receives the root.
 */
#include "content/art/Xml.h"

#include <glib.h>

#include <memory>

#include "content/base/SourceError.h"

namespace brannoc::content {
namespace {

/// The elements that are open, outermost first.
using OpenElements = std::vector<Element>;

int currentLine(GMarkupParseContext* context) {
    int line = 0;
    int column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The parser has already stepped over the character after the tag, which may be a line break.
    return column <= 1 && line > 1 ? line - 1 : line;
}

void onStart(GMarkupParseContext* context, const gchar* name, const gchar** keys, const gchar** values, gpointer open,
             GError**) {
    Element& element = static_cast<OpenElements*>(open)->emplace_back();
    element.name = name;
    element.line = currentLine(context);
    // Both arrays run in parallel, and the key array ends with null. Attributes keep their order
    // and any repeats.
    for (; *keys; ++keys, ++values)
        element.attributes.emplace_back(*keys, *values);
}

void onEnd(GMarkupParseContext*, const gchar*, gpointer data, GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    // Moved out before the pop, which destroys the entry. The placeholder at the bottom ensures
    // that a parent remains.
    Element finished = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(finished));
}

void onText(GMarkupParseContext*, const gchar* text, gsize length, gpointer open, GError**) {
    // Text may arrive in pieces and without a terminator, so it is appended by length. Pieces
    // around a child are joined: "a<b/>c" leaves "ac".
    static_cast<OpenElements*>(open)->back().text.append(text, length);
}

}  // namespace

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    for (const auto& [key, value] : attributes) {
        // The first match wins, and an attribute that is present but empty does not fall back.
        if (key == attribute)
            return value;
    }
    return std::string(fallback);
}

Element readXml(const Path& file) {
    const std::string text = readFile(file);
    OpenElements open(1);
    const GMarkupParser parser{onStart, onEnd, onText, nullptr, nullptr};
    const std::unique_ptr<GMarkupParseContext, void (*)(GMarkupParseContext*)> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &open, nullptr), g_markup_parse_context_free);
    GError* error = nullptr;
    if (!g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        const std::string problem = error->message;
        g_error_free(error);
        throw SourceError({file, currentLine(context.get())}, problem);
    }
    if (open.front().children.size() != 1)
        throw SourceError({file}, "expected one root element");
    return std::move(open.front().children.front());
}

std::string escapeXml(const std::string& text) {
    // An apostrophe alone needs no escaping, since attributes are written in double quotes.
    if (text.find_first_of("&<>\"") == std::string::npos)
        return text;
    gchar* escaped = g_markup_escape_text(text.c_str(), std::ssize(text));
    std::string result = escaped;
    g_free(escaped);
    return result;
}

}  // namespace brannoc::content
