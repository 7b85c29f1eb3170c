/*
 * Packs the player's cards into one JSON text under a single key of an answer, and unpacks them
 * again. Writer and reader go through the same record keys, so a field added to one side must be
 * added to the other.
 */
#include "protocol/OwnedCards.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/PlayerCards.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

constexpr char STATS_REFRESH[] = "webWheelRefresh";

}  // namespace

std::string ownedCardsText(const std::vector<OwnedCard>& cards) {
    return toJson(documentsOf(cards, [](const OwnedCard& card) {
        return Value::object({{KEY_CARTRIDGE_ID, card.id},
                              {KEY_LEVEL, card.level},
                              {KEY_CARDS, card.cards},
                              {KEY_OWNED_SKINS, card.ownedSkins},
                              {KEY_SELECTED_SKIN, card.selectedSkin}});
    }));
}

std::optional<std::vector<OwnedCard>> readOwnedCards(std::string_view text) {
    const Value records = tryParseJson(text);
    // Parsed JSON such as {} is no list and gives nothing, while [] gives an empty list, so a
    // caller can tell a bad text from a player without cards.
    if (!records.isArray())
        return std::nullopt;
    return readAll(records, [](const Value& record) {
        return OwnedCard{record[KEY_CARTRIDGE_ID].asText(), record[KEY_LEVEL].asInt(), record[KEY_CARDS].asInt(),
                         record[KEY_OWNED_SKINS].asTexts(), record[KEY_SELECTED_SKIN].textOr(DEFAULT_SKIN)};
    });
}

TypedObject carriedCardsFields(const std::vector<OwnedCard>& cards) {
    return {{KEY_USER_CARTRIDGES, ownedCardsText(cards)}};
}

bool asksStatsRefresh(const TypedObject& answer) {
    return answer.getBool(STATS_REFRESH);
}

CarriedCards readCarriedCards(const TypedObject& answer) {
    CarriedCards carried{.listed = answer.has(KEY_USER_CARTRIDGES)};
    // Where the key is there but yields no text, `listed` alone is set.
    if (const std::optional<std::string> list = answer.optString(KEY_USER_CARTRIDGES)) {
        carried.cards = readOwnedCards(*list);
        carried.unreadable = !carried.cards;
    }
    return carried;
}

}  // namespace brannoc
