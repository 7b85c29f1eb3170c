/*
 * Passes a link on only when it begins with a listed scheme, and notes it unless a connected
 * system refuses it.
 */
#include "platform/host/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace brannoc {
namespace {

constexpr std::string_view SCHEMES[] = {"http://", "https://", "market://", "bazaar://", "myket://"};

bool isAllowed(std::string url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c); }))
        return false;
    std::transform(url.begin(), url.end(), url.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(SCHEMES), std::end(SCHEMES),
                       [&](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace

bool UrlOpener::open(const std::string& url) {
    if (!isAllowed(url) || (_system && !_system(url)))
        return false;
    _opened.push_back(url);
    return true;
}

}  // namespace brannoc
