#pragma once

#include "client/ui/menu/component/CatalogPane.h"

namespace brannoc {

/// Raised by the chooser with the id of the language that was tapped.
inline constexpr EventType<std::string> LANGUAGE_CHOSEN{"languageChosen"};

/// The pop-up with a button for each language, named in itself.
class LanguageChooser final : public CatalogPane {
public:
    LanguageChooser();

private:
    void initialize() override;
};

}  // namespace brannoc
