/*
 * Reads packaged locale files in the background and hands their parsed content to the TextManager.
 * A change runs through `changeLanguage`, `load` and `install`, and ends with CHANGE_LANGUAGE.
 * `_current` is the language last asked for, and `_installed` tells whether any dictionary has
 * gone in yet, which decides how a failure is handled: before that English is tried, afterwards
 * the old texts remain.
 */
#include "client/lang/LanguageLoader.h"

#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <cstdio>

namespace brannoc {

LanguageLoader& LanguageLoader::instance() {
    return service<LanguageLoader>();
}

// The texts and the dialog trees are two independent loads. CHANGE_LANGUAGE is raised for the
// texts alone, so it doesn't tell that the trees are there.
void LanguageLoader::init(std::string_view defaultLanguage) {
    changeLanguage(defaultLanguage);
    load(
        "trees", [](const std::string&, const std::string& json) { TextManager::setTreesJSON(parseJson(json)); },
        [](const std::string&, const std::string& reason) {
            GameLog::print("LanguageLoader ::: Cannot load JSON: " + reason);
        });
}

void LanguageLoader::changeLanguage(std::string_view id) {
    const Language* const language = findLanguage(id);
    if (!language)
        return;
    // Set before the load starts, so the writing direction already follows the new language while
    // `getString` still serves the old texts.
    _current = language;
    load(
        language->id,
        [this, language](const std::string& path, const std::string& json) {
            // The latest request wins. If German is asked for and then Russian before the German
            // file is read, the German result finds `_current` at Russian and is dropped.
            if (language == _current)
                install(*language, path, json);
        },
        [this, language](const std::string& path, const std::string& reason) {
            if (language != _current)
                return;
            if (!_installed) {
                failFirst(*language, path, reason);
            } else {
                GameLog::print("LanguageLoader ::: Cannot load JSON: " + reason);
            }
        });
}

void LanguageLoader::install(const Language& language, const std::string& path, const std::string& json) {
    if (!_installed) {
        try {
            TextManager::setJSON(parseJson(json), language.id);
        } catch (const std::exception& error) {
            failFirst(language, path, error.what());
            return;
        }
        // Set after `setJSON` has returned, so a first file that fails leaves it false and the
        // next one is still treated as the first.
        _installed = true;
    } else {
        // The previous texts stay; what is wrong with the file is reported as any uncaught error.
        TextManager::setJSON(parseJson(json), language.id);
    }
    dispatch(CHANGE_LANGUAGE);
}

void LanguageLoader::failFirst(const Language& language, const std::string& path, const std::string& reason) {
    // English is the end of the chain, which keeps this from looping. If Farsi fails, English is
    // loaded; if that fails too, the event carries the path and reason of the English file.
    if (language.id != Language::ENGLISH) {
        std::fprintf(stderr, "The texts in %s cannot be read (%s): the game is in English.\n", path.c_str(),
                     reason.c_str());
        changeLanguage(Language::ENGLISH);
        return;
    }
    dispatch(TEXTS_UNREADABLE, UnreadableTexts{path, reason});
}

std::string_view LanguageLoader::currentLanguageId(std::string_view beforeFirstChange) const {
    return _current ? _current->id : beforeFirstChange;
}

void LanguageLoader::load(std::string_view name, Loaded onLoaded, Failed onFailed) {
    const std::string path = Runtime::current().packagePath(concat("locale/", name, ".json"));
    // The background work fills this string and the completion callback reads it. Both lambdas
    // share ownership, since `load` has returned by then; the path is copied into them for the
    // same reason.
    const auto json = std::make_shared<std::string>();
    loop().runInBackground(
        *this, [path, json] { *json = readFile(path); },
        [path, json, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](const std::string& error) {
            if (error.empty()) {
                onLoaded(path, *json);
            } else {
                onFailed(path, error);
            }
        });
}

bool isRightToLeft() {
    const Language* const language = LanguageLoader::instance().currentLanguage();
    return language && language->isRTL();
}

}  // namespace brannoc
