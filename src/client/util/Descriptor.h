#pragma once

// The application's name, package id and version.

#include <string_view>

namespace brannoc {

struct Descriptor {
    /// That of this build.
    static const Descriptor& application();
    std::string_view name;
    std::string_view packageID;
    std::string_view copyright;
    std::string_view versionLabel;
    std::string_view versionNumber;
};

}  // namespace brannoc
