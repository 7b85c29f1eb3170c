#include "client/lang/LanguageLoader.h"

#include "client/lang/TextManager.h"
#include "client/util/MyLogger.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {

LanguageLoader& LanguageLoader::instance() {
    return service<LanguageLoader>();
}

void LanguageLoader::init(std::string_view defaultLanguage) {
    changeLanguage(defaultLanguage);
    load("trees", [](const std::string& json) { TextManager::setTreesJSON(parseJson(json)); });
}

void LanguageLoader::changeLanguage(std::string_view id) {
    const Language* const language = findLanguage(id);
    if (!language)
        return;
    _current = language;
    load(language->id, [this, language](const std::string& json) {
        if (language != _current)
            return;
        TextManager::setJSON(parseJson(json), language->id);
        dispatch(CHANGE_LANGUAGE);
    });
}

std::string_view LanguageLoader::currentLanguageId(std::string_view beforeFirstChange) const {
    return _current ? _current->id : beforeFirstChange;
}

void LanguageLoader::load(std::string_view name, std::function<void(const std::string&)> onLoaded) {
    const std::string path = Runtime::current().packagePath(concat("locale/", name, ".json"));
    const auto json = std::make_shared<std::string>();
    loop().runInBackground(
        *this, [path, json] { *json = readFile(path); },
        [json, onLoaded = std::move(onLoaded)](const std::string& error) {
            if (error.empty()) {
                onLoaded(*json);
            } else {
                MyLogger::print("LanguageLoader ::: Cannot load JSON: " + error);
            }
        });
}

bool isRightToLeft() {
    const Language* const language = LanguageLoader::instance().currentLanguage();
    return language && language->isRTL();
}

}  // namespace brannoc
