// An XML document as a plain tree that remembers its line numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/base/Files.h"

namespace brannoc::content {

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Element {
    std::string name;
    Attributes attributes;
    std::string text;
    std::vector<Element> children;
    int line = 0;

    /// The attribute's value, or `fallback` when it is absent.
    std::string get(std::string_view attribute, std::string_view fallback = "") const;
};

Element readXml(const Path& file);

std::string escapeXml(const std::string& text);

}  // namespace brannoc::content
