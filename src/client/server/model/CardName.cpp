/*
 * Builds a card's text key from its id, and answers an empty id without a lookup.
 */
#include "client/server/model/CardName.h"

#include "client/lang/TextManager.h"
#include "platform/core/Text.h"

namespace brannoc {

std::string cardName(std::string_view id) {
    return id.empty() ? "" : TextManager::getString(concat("cartridge_", id));
}

}  // namespace brannoc
