/*
 * Keeps one dictionary, the language it is written in and the dialog trees in a single shared
 * service. `setJSON` has to succeed before a text can be fetched. The other getters go through
 * `getString`, so they share its exception before that point and its handling of unknown keys.
 */
#include "client/lang/TextManager.h"

#include "client/lang/PluralRule.h"
#include "client/log/GameLog.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Text.h"

#include <unordered_map>

namespace brannoc::TextManager {
namespace {

struct Texts {
    bool installed = false;
    std::string language;
    std::unordered_map<std::string, std::string> byKey;
    /// The packaged dialog trees as read: an open document, its trees and their chains named by the content alone.
    Value dialogTrees;
};

}  // namespace

std::string getString(std::string_view id) {
    Texts& texts = service<Texts>();
    if (!texts.installed)
        throw std::logic_error("The dictionary is not initialized");

    std::string key(id);
    if (const auto found = texts.byKey.find(key); found != texts.byKey.end())
        return found->second;
    GameLog::print(concat("TEXT MANAGER ERROR ::: String [", id, "] not found in dictionary."));
    reportMissingContent("text", id);
    return key;
}

// Before a dictionary is installed this answers false and doesn't throw, unlike `getString`.
bool hasString(std::string_view id) {
    return service<Texts>().byKey.contains(std::string(id));
}

std::string getStringOr(std::string_view id, std::string_view fallbackId) {
    return getString(hasString(id) ? id : fallbackId);
}

std::string getPlural(std::string_view id, double count) {
    const std::string text = getString(id);
    const std::vector<std::string> forms = split(text, "~");
    const Texts& texts = service<Texts>();
    // An unknown id lands here too: `getString` gave back the key, which without a "~" is a single
    // form.
    if (forms.size() == 1)
        return text;
    // A Russian text "a~b" has two forms where three are needed, so it is reported and "b" serves
    // for any count.
    if (forms.size() != static_cast<std::size_t>(pluralFormCount(texts.language))) {
        reportMissingContent("plural forms", id);
        return forms.back();
    }
    return forms[pluralFormIndex(texts.language, count)];
}

// The object test comes before any change, so a refused value leaves the previous dictionary
// whole. The language is stored beside the texts because plural forms must follow the texts in
// use, not a language that is still loading.
void setJSON(const Value& dictionary, std::string_view language) {
    if (!dictionary.isObject())
        throw std::invalid_argument("Error ::: Invalid Json.");
    Texts& texts = service<Texts>();
    texts.installed = true;
    texts.language = language;
    texts.byKey.clear();
    // A key whose value is null is left out and so counts as missing.
    for (const auto& [key, text] : dictionary.members()) {
        if (text.hasValue())
            texts.byKey.emplace(key, text.asText());
    }
}

void setTreesJSON(const Value& dialogTrees) {
    if (!dialogTrees.isObject())
        throw std::invalid_argument("Error: Invalid Dialog Tree Object!");
    service<Texts>().dialogTrees = dialogTrees;
}

}  // namespace brannoc::TextManager
