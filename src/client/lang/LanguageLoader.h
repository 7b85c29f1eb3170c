#pragma once

// Knows the current language, and loads its texts into the TextManager.

#include "client/lang/Language.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace brannoc {

/// Raised by the loader each time a dictionary has been installed.
inline constexpr EventType<> CHANGE_LANGUAGE{"changeLanguage"};

/// A packaged file of texts that is missing or cannot be read as a dictionary.
struct UnreadableTexts {
    std::string path;
    std::string reason;
};
/// Raised when the game has no texts to show at all: the first language's file, and English in its stead, failed.
inline constexpr EventType<UnreadableTexts> TEXTS_UNREADABLE{"textsUnreadable"};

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
    using Loaded = std::function<void(const std::string& path, const std::string& json)>;
    using Failed = std::function<void(const std::string& path, const std::string& reason)>;
    void load(std::string_view name, Loaded onLoaded, Failed onFailed);
    void install(const Language& language, const std::string& path, const std::string& json);
    /// Before any dictionary is installed there is nothing to keep: English stands in, and without it the game has
    /// no texts.
    void failFirst(const Language& language, const std::string& path, const std::string& reason);

    const Language* _current = nullptr;
    bool _installed = false;
};

/// Whether the current language is written from right to left, so that layouts mirror.
bool isRightToLeft();

}  // namespace brannoc
