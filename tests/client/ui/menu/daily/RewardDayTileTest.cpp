/*
 * Puts a reward tile for one day on the battle stage, once per language, and measures how large
 * its captions come out. Each pass switches the language, adds the tile and prepares a frame, in
 * that order, before it looks up the text fields by their translated words and holds their drawn
 * size against a floor. The stage is shared by the passes of a test, so each tile is disposed
 * before the next one is added.
 */
#include "client/ui/menu/daily/RewardDayTile.h"

#include <vector>

#include "client/battle/view/BattleStage.h"
#include "client/server/model/DailyPrize.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextField.h"

namespace brannoc {
namespace {

using RewardDayTileTest = BattleStage;

/// The size at which a text is drawn on the stage.
double drawnSize(const TextField& field) {
    // The ratio of the two widths is the scale at which the field reaches the stage: a size of 20
    // in a field 100 wide that covers 50 on the stage is drawn at 10. The floor of 1 keeps an
    // empty field from dividing by zero.
    return field.format().size * field.stageBounds().width / std::max(1.0, field.bounds().width);
}

/// The text of `key` as the tile shows it.
const TextField* shownText(const Sprite& tile, const char* key) {
    // The match is on the translation in the current language, so the tile must have been built
    // under that same language. The result is null when no shown field has exactly that text.
    return dynamic_cast<const TextField*>(tile.findChildIf([key](DisplayObject& each) {
        const auto* field = dynamic_cast<const TextField*>(&each);
        return field && field->isShown() && field->text() == TextManager::getString(key);
    }));
}

TEST_F(RewardDayTileTest, CardGiftsAreNamedInTypeThatCanBeRead) {
    const std::vector<DailyPrize> day =
        DailyPrize::readList(parseJson(R"([{"type": "cartridge", "items": [{"id": "shell", "qty": 10},
        {"id": "triple_shot", "qty": 10}, {"id": "bouncer", "qty": 10}]}, {"type": "skin", "cartridge": "base_ranger",
        "skin": "midnight"}])"));
    for (const char* language : {"en", "de", "fa"}) {
        SCOPED_TRACE(language);
        speak(language);
        const Ref<RewardDayTile> tile = stage().addChild(make<RewardDayTile>(3, day, RewardDayTile::Standing::Next));
        stage().prepareFrame();
        for (const char* key : {"cartridge_shell", "cartridge_triple_shot", "cartridge_bouncer", "skin_midnight"}) {
            SCOPED_TRACE(key);
            const TextField* name = shownText(*tile, key);
            // A missing name ends the test here, because the next check dereferences it.
            ASSERT_TRUE(name);
            EXPECT_GE(drawnSize(*name), 8);
        }
        shoot(concat("reward-day-", language));
        tile->dispose();
    }
}

// The game's welcome gift and third day, in every language: each card's name keeps the captions' smallest size, 11.
// Below it stands only a word too long for its cell, drawn smaller than can be read.
TEST_F(RewardDayTileTest, TheDaysCardNamesKeepTheSmallestCaptionSize) {
    const struct {
        int day;
        const char* items;
        // The keys to look for, not one per prize: day 0 brings two skins but lists skin_midnight
        // once.
        std::vector<const char*> names;
    } days[] = {
        {0,
         R"([{"type": "skin", "cartridge": "base_ranger", "skin": "midnight"},
            {"type": "skin", "cartridge": "cannon_trooper", "skin": "midnight"}])",
         {"skin_midnight"}},
        {3,
         R"([{"type": "cartridge", "items": [{"id": "shell", "qty": 10}, {"id": "triple_shot", "qty": 10},
            {"id": "bouncer", "qty": 10}]}])",
         {"cartridge_shell", "cartridge_triple_shot", "cartridge_bouncer"}},
    };
    for (const char* language : {"en", "de", "es", "pt", "ru", "ar", "fa"}) {
        SCOPED_TRACE(language);
        speak(language);
        for (const auto& [day, items, names] : days) {
            const Ref<RewardDayTile> tile = stage().addChild(
                make<RewardDayTile>(day, DailyPrize::readList(parseJson(items)), RewardDayTile::Standing::Later));
            stage().prepareFrame();
            for (const char* key : names) {
                SCOPED_TRACE(key);
                const TextField* name = shownText(*tile, key);
                ASSERT_TRUE(name);
                EXPECT_GE(drawnSize(*name), 11);
            }
            tile->dispose();
        }
    }
}

}  // namespace
}  // namespace brannoc
