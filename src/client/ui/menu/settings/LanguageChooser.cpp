/*
 * Fills a pop-up pane with a button for each supported language and reports the one tapped. It
 * changes nothing itself: the tap is dispatched as LANGUAGE_CHOSEN, and the listener switches the
 * language and closes the pane.
 */
#include "client/ui/menu/settings/LanguageChooser.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr Point PANE_SIZE{680, 550};
constexpr Point BUTTON_SIZE{560, 56};

}  // namespace

LanguageChooser::LanguageChooser()
    : CatalogPane("language", {.width = PANE_SIZE.x, .height = PANE_SIZE.y, .styleName = ""}) {}

void LanguageChooser::initialize() {
    setLayout(VerticalLayout{.gap = 10, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    setVerticalScrollPolicy(ScrollPolicy::Auto);
    for (const Language& language : SUPPORTED_LANGUAGES) {
        const std::string key = concat("lang_", language.id);
        // The language in use is marked by its style alone; its button can still be tapped and
        // raises the same event.
        const bool current = language.id == LanguageLoader::instance().currentLanguageId();
        const auto button = addChild(make<Button>(TextManager::getString(key),
                                                  current ? styles::SIMPLE_POSITIVE_BUTTON : styles::SIMPLE_BUTTON));
        button->setName(key);
        button->setSize(BUTTON_SIZE.x, BUTTON_SIZE.y);
        listen(*button, TRIGGERED, [this, id = language.id] { dispatch(LANGUAGE_CHOSEN, std::string(id)); });
    }
}

}  // namespace brannoc
