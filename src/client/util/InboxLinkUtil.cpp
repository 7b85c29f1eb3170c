/*
 * Turns an operator's link into a trimmed one that has passed strict checks, or throws. The
 * document form checks the field types and then hands over to the plain form, so both end in the
 * same rules. Trimming comes first, and the limits apply to the trimmed text, which is also what
 * is returned.
 */
#include "client/util/InboxLinkUtil.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Inbox.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace brannoc::InboxLinkUtil {
namespace {

constexpr std::size_t MAX_URL_LENGTH = 2048;
constexpr std::size_t MAX_HOST_LENGTH = 253;
constexpr std::size_t MAX_HOST_LABEL_LENGTH = 63;
constexpr std::size_t MAX_LABEL_LENGTH = 80;
constexpr std::string_view SCHEME = "https://";

template <class Test>
bool allOf(std::string_view text, Test test) {
    // Bytes reach the test as 0 to 255, as isalnum and isxdigit require; a plain char above 0x7F
    // could be negative.
    return std::all_of(text.begin(), text.end(), [&](unsigned char letter) { return test(letter); });
}

std::string trimControls(const std::string& text) {
    const auto isContent = [](unsigned char letter) { return letter > ' '; };
    const auto first = std::find_if(text.begin(), text.end(), isContent);
    // For text that is all blanks the backward search ends before the forward one. Taking the
    // larger iterator gives an empty range instead of a reversed one.
    return {first, std::max(first, std::find_if(text.rbegin(), text.rend(), isContent).base())};
}

bool isHostLabel(const std::string& label) {
    return !label.empty() && label.size() <= MAX_HOST_LABEL_LENGTH && label.front() != '-' && label.back() != '-' &&
           allOf(label, [](int letter) { return std::isalnum(letter) || letter == '-'; });
}

bool isPort(const std::string& text) {
    // The length limit also turns down padded forms such as "000080", though 80 is in range.
    const auto port = parseInteger(text);
    return text.size() <= 5 && port >= 1 && port <= 65535;
}

bool hasValidEscapes(const std::string& url) {
    // The piece before the first percent sign is skipped, and the others must start with two
    // hexadecimal digits. "a%20b%zz" splits into "a", "20b" and "zz", and fails on "zz".
    const auto parts = split(url, "%");
    return std::all_of(parts.begin() + 1, parts.end(), [](const std::string& rest) {
        return rest.size() >= 2 && allOf(rest.substr(0, 2), [](int digit) { return std::isxdigit(digit); });
    });
}

bool isPlainHttpsUrl(const std::string& url) {
    const auto isAllowed = [](int letter) {
        return letter > ' ' && letter < 0x7F && !contains("\\<>\"'", std::string(1, char(letter)));
    };
    if (url.size() > MAX_URL_LENGTH || !allOf(url, isAllowed) || !hasValidEscapes(url) ||
        !toLower(url).starts_with(SCHEME)) {
        return false;
    }
    // The host ends at the first slash, question mark or hash, or with the text.
    // "Example.com:8443/x" gives the host "Example.com" and the port "8443". A user name before an
    // @ fails as a host label or as a port, and an empty host fails as an empty label.
    const std::string rest = url.substr(SCHEME.size());
    const auto authority = split(rest.substr(0, rest.find_first_of("/?#")), ":");
    const auto labels = split(authority[0], ".");
    return authority[0].size() <= MAX_HOST_LENGTH && std::all_of(labels.begin(), labels.end(), isHostLabel) &&
           (authority.size() == 1 || (authority.size() == 2 && isPort(authority[1])));
}

bool isPlainLabel(const std::string& label) {
    // Length counts code points, while the character test sees bytes, so the bytes of non-ASCII
    // letters pass. An empty label passes too.
    return codePointCount(label) <= MAX_LABEL_LENGTH &&
           allOf(label, [](int letter) { return letter >= ' ' && letter != 0x7F && letter != '<' && letter != '>'; });
}

}  // namespace

std::optional<InboxLink> normalize(const Value& link) {
    if (!link.hasValue()) {
        return std::nullopt;
    }
    const Value& label = link[CAMPAIGN_LINK_LABEL];
    if (!link[CAMPAIGN_LINK_URL].isText() || (label.hasValue() && !label.isText())) {
        throw std::invalid_argument("Link needs a URL and an optional text label");
    }
    return normalize(InboxLink{link[CAMPAIGN_LINK_URL].asText(), label.asText()});
}

InboxLink normalize(const InboxLink& link) {
    InboxLink clean{trimControls(link.url), trimControls(link.label)};
    if (!isPlainHttpsUrl(clean.url)) {
        throw std::invalid_argument("Link needs an absolute HTTPS URL (max 2048 characters)");
    }
    if (!isPlainLabel(clean.label)) {
        throw std::invalid_argument("Link label must be plain text (max 80 characters)");
    }
    return clean;
}

}  // namespace brannoc::InboxLinkUtil
