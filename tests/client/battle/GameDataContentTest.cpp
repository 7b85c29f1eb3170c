/*
 * Checks that the names in the packaged game data lead to something: a text in the English locale,
 * a picture in the right atlas, or a sound file. The fixture loads the lobby's and the battle's
 * pictures, the texts and the game configuration, and the tests walk through cards, then weapons
 * and turrets, then arenas and emotes. Names are put together from ids, skins and numbers, so a
 * new record is covered without a change here.
 */
#include <gtest/gtest.h>

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

/// Views fall back quietly when a picture is missing, so nothing else would notice a name that the data misspells.
class GameDataContentTest : public testing::Test, protected TestRuntime {
protected:
    GameDataContentTest() {
        lobby.loadNow("asset/kesh");
        core.loadNow("asset/core");
    }

    Value packaged(std::string_view path) { return parseJson(readFile(runtime().packagePath(path))); }
    // These helpers expect rather than assert and print the name that failed, so a single run
    // lists all the missing names and not just the first.
    void expectText(const std::string& key) { EXPECT_TRUE(texts.has(key)) << key; }
    void expectPicture(const AssetStore& store, const std::string& name) {
        EXPECT_TRUE(store.hasTexture(name)) << name;
    }
    void expectSounds(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            EXPECT_TRUE(fileExists(runtime().packagePath(concat("asset/audio/", name, ".mp3")))) << name;
        }
    }

    // A tank's parts are drawn in the lobby and in the battle, so their pictures have to be in
    // both atlases, under the graphic's name with the skin after it. A part has some of these
    // layers and need not have them all.
    void expectPartInBothStores(const Value& part, const std::string& skin) {
        for (const char* key :
             {"graphicName", "overlayGraphicName", "graphicNameBack", "graphicNameCannon", "graphicNameFront"}) {
            if (part.has(key)) {
                expectPicture(core, concat(part[key].asText(), "_", skin));
                expectPicture(lobby, concat(part[key].asText(), "_", skin));
            }
        }
    }

    AssetStore lobby;
    AssetStore core;
    // These initialisers may already use runtime(), because the base classes are constructed
    // before the members.
    const Value texts = packaged("locale/en.json");
    const std::shared_ptr<const battle::GameConfig> config = battle::loadGameConfig(runtime().packagePath("data"));
};

TEST_F(GameDataContentTest, EveryCardCanBeShown) {
    for (const battle::CardDefinition& card : config->cards()) {
        expectText("cartridge_" + card.id);
        expectText("short_desc_" + card.id);
        for (const std::string& skin : card.skins) {
            expectText("skin_" + skin);
            expectPicture(lobby, concat("card_art_", card.id, "_", skin));
            if (card.kind != battle::CardKind::Weapon) {
                expectPartInBothStores(card.properties, skin);
            }
        }
        for (const char* list : {"upgradeProps1", "upgradeProps2", "upgradeProps3", "upgradeProps4", "catalogProps"}) {
            for (const std::string& property : card.properties[list].asTexts()) {
                // A listed property is shown as a label with a value, so it needs both a text and
                // a number on the card.
                expectText("prop_" + property);
                EXPECT_TRUE(card.properties[property].isNumber()) << card.id << " " << property;
            }
        }
        if (card.kind == battle::CardKind::Weapon) {
            expectPicture(lobby, "weapon_icon_" + card.id);
            expectPicture(core, "weapon_kit_" + card.id);
        } else if (card.kind == battle::CardKind::Hero && card.isCollectible()) {
            // A hero may borrow another's object through assetHeroId; without one, its own card id
            // is the name.
            EXPECT_TRUE(lobby.object(card.properties["assetHeroId"].textOr(card.id)).isObject()) << card.id;
            expectSounds(card.properties["audioNames"].asTexts());
        }
    }
}

TEST_F(GameDataContentTest, EverythingThatIsFiredCanBeSeenAndHeard) {
    // Goes through the raw documents rather than the cards, so that weapons fired by turrets or
    // triggers are checked even without a card.
    for (const char* list : {"weapons", "turretWeapons", "triggerWeapons"}) {
        for (const Value& weapon : config->documents().weaponConfig[list].items()) {
            const Value& element = weapon["elementProperties"];
            for (const char* key : {"graphicName", "guideGraphicName", "mineGraphicName"}) {
                if (element.has(key)) {
                    // An animated graphic is stored as numbered frames, and its first frame stands
                    // for the rest here.
                    expectPicture(core, element[key].asText() + (element["hasAnimatedGraphic"].isTrue() ? "_0" : ""));
                }
            }
            expectSounds(element["audioNames"]["shoot"].asTexts());
            expectSounds(element["audioNames"]["explode"].asTexts());
        }
    }
    for (const Value& turret : config->documents().tankConfig["turrets"].items()) {
        for (const char* layer : {"back", "cannon", "front"}) {
            expectPicture(core, turret[concat(layer, "ImageGraphicName")].asText());
        }
        expectSounds({concat("sfx_turret_", turret["category"].asText(), "_spawn1")});
    }
}

TEST_F(GameDataContentTest, EveryArenaAndEmoteIsComplete) {
    // The list of medals has one entry more than there are arenas: with 6 entries, arenas 1 to 5
    // are checked.
    const int arenas = static_cast<int>(config->documents().progressConfig["arenaMedals"].size()) - 1;
    for (int arena = 1; arena <= arenas; ++arena) {
        expectText(formatText("arena_{:02}", arena));
        expectPicture(lobby, formatText("battle_bg_{:02}", arena));
        // A fresh store for each arena, so that a picture left from the previous atlas cannot hide
        // one missing from this one.
        AssetStore terrain;
        terrain.loadNow(formatText("asset/terrain/terrain_{:02}.atlas", arena));
        expectPicture(terrain, "terrain_soil");
        // The number is not padded here, unlike in the names above: arena 3 has terrain_03 but
        // shrapnel3_arena3.
        expectPicture(terrain, concat("shrapnel3_arena", arena));
    }
    const Value emotes = packaged("data/emotes.json");
    for (const Value& emote : emotes["emotes"].items()) {
        expectPicture(lobby, emote["id"].asText());
        // The 4 is part of the file's name, so an emote called x needs sfx_x4.
        expectSounds({concat("sfx_", emote["id"].asText(), 4)});
    }
}

}  // namespace
}  // namespace brannoc
