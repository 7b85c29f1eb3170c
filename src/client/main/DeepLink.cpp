/*
 * Splits a link into lower-case scheme and host, path, query fields and fragment by cutting pieces
 * off a view of the text. A link without "://", with a malformed scheme, or with a host that is
 * empty or holds "@" or ":" gives no result. Query keys and values are percent-decoded; path and
 * fragment stay as written.
 */
#include "client/main/DeepLink.h"

#include "platform/core/Text.h"

#include <charconv>

namespace brannoc {
namespace {

/// Cuts the text at the first `separator` and gives what followed it.
std::string_view cutOff(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view rest = at == std::string_view::npos ? "" : text.substr(at + 1);
    // Without a separator `at` is npos, so the text stays whole and the rest is empty.
    text = text.substr(0, at);
    return rest;
}

bool isScheme(std::string_view lowerCase) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
    return lowerCase.find_first_of(LETTERS) == 0 &&
           lowerCase.find_first_not_of(concat(LETTERS, "0123456789+.-")) == std::string_view::npos;
}

/// A part that cannot be decoded stays exactly as it came.
std::string decodeDeepLinkPart(std::string_view part) {
    std::string decoded;
    for (std::size_t index = 0; index < part.size(); ++index) {
        if (part[index] != '%') {
            decoded += part[index] == '+' ? ' ' : part[index];
            continue;
        }
        const std::string_view digits = part.substr(index + 1, 2);
        unsigned char byte = 0;
        // One bad escape gives up the decoding of the whole part: "a+b%2" comes back unchanged,
        // its plus sign included.
        if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
            return std::string(part);
        }
        decoded += static_cast<char>(byte);
        // Skips the two digits; the loop's own step passes the percent sign.
        index += 2;
    }
    // Well-formed escapes can still give broken text: "%FF" alone is not valid UTF-8 and stays
    // "%FF".
    return isValidUtf8(decoded) ? decoded : std::string(part);
}

Value parseDeepLinkQuery(std::string_view query) {
    Value fields = Value::object();
    // The query is split before it is decoded, so an encoded "%26" remains part of its value. "a"
    // without "=" gives an empty value, and "=x" is dropped.
    for (const std::string& field : split(query, "&")) {
        std::string_view key = field;
        const std::string_view value = cutOff(key, '=');
        if (!key.empty()) {
            fields.set(decodeDeepLinkPart(key), decodeDeepLinkPart(value));
        }
    }
    return fields;
}

}  // namespace

std::optional<DeepLink> parseDeepLink(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    DeepLink link{.raw = std::string(text), .scheme = toLower(text.substr(0, schemeEnd))};
    std::string_view rest = text.substr(schemeEnd + 3);
    link.fragment = cutOff(rest, '#');
    link.query = parseDeepLinkQuery(cutOff(rest, '?'));
    const std::string_view host = rest.substr(0, rest.find('/'));
    link.host = toLower(host);
    link.path = rest.substr(host.size());
    if (!isScheme(link.scheme) || host.empty() || host.find_first_of("@:") != std::string_view::npos) {
        return std::nullopt;
    }
    return link;
}

}  // namespace brannoc
