/*
 * Offers deck lists through the shared KeshMapData and tells a redraw from a quiet update by
 * whether the sprite war_deck_4 is still the same object. The stored deck index is overwritten by
 * hand in between, so that a new choice shows as the value changing back. The steps build on each
 * other, since each alters the same fourth deck and offers it again before updateState.
 */
#include "client/ui/menu/screen/map/KeshMapBattleDeckPopup.h"

#include <gtest/gtest.h>

#include "client/server/model/KeshMapData.h"
#include "client/ui/theme/ThemedStage.h"
#include "client/util/LocalStore.h"
#include "platform/display/Stage.h"

namespace brannoc {

// The picker redraws its decks, and chooses and stores one again, only when a deck's flags or first weapon change.
TEST(KeshMapBattleDeckPopupTest, RedrawsTheDecksOnlyForTheirFlagsAndFirstWeapons) {
    ThemedStage scene;
    KeshMapData& map = KeshMapData::instance();
    const auto offer = [&map](std::vector<WarDeck> decks) { map.applyDeckResponse({{true, "", 0}, std::move(decks)}); };
    const WarDeck used{.deckIndex = 1, .cards = {"missile"}, .ready = true, .usedToday = true};
    const WarDeck inUse{.deckIndex = 3, .cards = {"missile"}, .ready = true, .inUse = true};
    WarDeck fourth{.deckIndex = 4, .cards = {"missile", "laser"}, .ready = true};
    // Deck 1 was used today, deck 2 has no cards and deck 3 is in use, which leaves deck 4 to be
    // chosen.
    offer({used, {.deckIndex = 2}, inUse, fourth});

    const auto picker = stage().addChild(make<KeshMapBattleDeckPopup>());
    const DisplayObject* const drawn = picker->findChild<Sprite>("war_deck_4");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(LocalStore::readValue(StoreKey::KeshMapDeckIndex).asInt(), 4);

    LocalStore::saveValue(StoreKey::KeshMapDeckIndex, 1);
    fourth.cards[1] = "cannon";
    fourth.deckName = "Second try";
    offer({used, {.deckIndex = 2}, inUse, fourth});
    picker->updateState();
    EXPECT_EQ(picker->findChild<Sprite>("war_deck_4"), drawn);
    EXPECT_EQ(LocalStore::readValue(StoreKey::KeshMapDeckIndex).asInt(), 1);

    fourth.cards[0] = "cannon";
    offer({used, {.deckIndex = 2}, inUse, fourth});
    picker->updateState();
    EXPECT_NE(picker->findChild<Sprite>("war_deck_4"), drawn);
    EXPECT_EQ(LocalStore::readValue(StoreKey::KeshMapDeckIndex).asInt(), 4);
}

}  // namespace brannoc
