/*
 * Holds the fixed table of supported languages and a lookup by id that also works at compile time.
 * The lookup gives pointers into the table, which lives as long as the program, so they can be
 * kept and compared by address.
 */
#pragma once

// A language of the game, and the direction that it is written in.

#include <string_view>

namespace brannoc {

struct Language {
    enum class Direction { LeftToRight, RightToLeft };

    static constexpr std::string_view ENGLISH = "en";
    static constexpr std::string_view GERMAN = "de";
    static constexpr std::string_view SPANISH = "es";
    static constexpr std::string_view PORTUGUESE = "pt";
    static constexpr std::string_view RUSSIAN = "ru";
    static constexpr std::string_view ARABIC = "ar";
    static constexpr std::string_view FARSI = "fa";

    bool isRTL() const { return direction == Direction::RightToLeft; }

    std::string_view id = ENGLISH;
    Direction direction = Direction::LeftToRight;
};

// An entry that gives just an id is written left to right, so a right-to-left language must state
// its direction.
inline constexpr Language SUPPORTED_LANGUAGES[] = {
    {Language::ENGLISH},
    {Language::GERMAN},
    {Language::SPANISH},
    {Language::PORTUGUESE},
    {Language::RUSSIAN},
    {Language::ARABIC, Language::Direction::RightToLeft},
    {Language::FARSI, Language::Direction::RightToLeft},
};

/// The supported language of this id, or null.
constexpr const Language* findLanguage(std::string_view id) {
    // The match is exact: "fa" is found, while "FA" and "fa-IR" give null.
    for (const Language& language : SUPPORTED_LANGUAGES) {
        if (language.id == id)
            return &language;
    }
    return nullptr;
}

}  // namespace brannoc
