/*
 * Converts a presentation between its document and its record, one function for each direction.
 */
#include "protocol/Presentation.h"

#include "platform/core/Value.h"

namespace brannoc {

Presentation readPresentation(const Value& document) {
    Presentation presentation{.defaultLanguage = document[PRESENTATION_DEFAULT_LANGUAGE].asText()};
    for (const auto& [language, name] : document[PRESENTATION_NAMES].members()) {
        // Skipping a name that is no text drops its language, so writing the record back can give
        // fewer names than the document held.
        if (name.isText())
            presentation.names.emplace(language, name.asText());
    }
    return presentation;
}

Value presentationDocument(const Presentation& presentation) {
    Value names = Value::object();
    for (const auto& [language, name] : presentation.names)
        names.set(language, name);
    return Value::object(
        {{PRESENTATION_NAMES, std::move(names)}, {PRESENTATION_DEFAULT_LANGUAGE, presentation.defaultLanguage}});
}

}  // namespace brannoc
