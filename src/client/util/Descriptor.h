#pragma once

// The application's name, package id and version.

#include <string_view>

namespace brannoc {

struct Descriptor {
    /// That of this build.
    static const Descriptor& application();
    /// "a.b.c" as a × 1000000 + b × 1000 + c; a missing part counts 0.
    static int getVersionCode(std::string_view version);

    int versionCode() const { return getVersionCode(versionNumber); }

    std::string_view name;
    std::string_view packageID;
    std::string_view copyright;
    std::string_view versionLabel;
    std::string_view versionNumber;
};

}  // namespace brannoc
