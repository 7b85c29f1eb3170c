#pragma once

// Knows the current language, and loads its texts into the TextManager.

#include "client/lang/Language.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace brannoc {

/// Raised by the loader each time a dictionary has been installed.
inline constexpr EventType<> CHANGE_LANGUAGE{"changeLanguage"};

class LanguageLoader final : public EventDispatcher {
public:
    static LanguageLoader& instance();

    /// Loads the first language and the dialog trees.
    void init(std::string_view defaultLanguage = Language::ENGLISH);
    /// The language changes at once, its texts with CHANGE_LANGUAGE. An id that is not supported changes nothing.
    void changeLanguage(std::string_view id);

    /// Null before the first change.
    const Language* currentLanguage() const { return _current; }
    std::string_view currentLanguageId(std::string_view beforeFirstChange = Language::ENGLISH) const;

private:
    void load(std::string_view name, std::function<void(const std::string& json)> onLoaded);

    const Language* _current = nullptr;
};

/// Whether the current language is written from right to left, so that layouts mirror.
bool isRightToLeft();

}  // namespace brannoc
