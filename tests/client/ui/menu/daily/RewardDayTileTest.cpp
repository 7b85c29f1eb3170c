#include "client/ui/menu/daily/RewardDayTile.h"

#include "client/battle/view/BattleStage.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextField.h"

namespace brannoc {
namespace {

using RewardDayTileTest = BattleStage;

/// The size at which a text is drawn on the stage.
double drawnSize(const TextField& field) {
    return field.format().size * field.stageBounds().width / std::max(1.0, field.bounds().width);
}

TEST_F(RewardDayTileTest, CardGiftsAreNamedInTypeThatCanBeRead) {
    const Value day = parseJson(R"([{"type": "cartridge", "items": [{"id": "shell", "qty": 10},
        {"id": "triple_shot", "qty": 10}, {"id": "bouncer", "qty": 10}]}, {"type": "skin", "cartridge": "base_ranger",
        "skin": "midnight"}])");
    for (const char* language : {"en", "de", "fa"}) {
        SCOPED_TRACE(language);
        speak(language);
        const Ref<RewardDayTile> tile = stage().addChild(make<RewardDayTile>(3, day, RewardDayTile::Standing::Next));
        stage().prepareFrame();
        for (const char* key : {"cartridge_shell", "cartridge_triple_shot", "cartridge_bouncer", "skin_midnight"}) {
            SCOPED_TRACE(key);
            const auto* name = dynamic_cast<const TextField*>(tile->findChildIf([key](DisplayObject& each) {
                const auto* field = dynamic_cast<const TextField*>(&each);
                return field && field->isShown() && field->text() == TextManager::getString(key);
            }));
            ASSERT_TRUE(name);
            EXPECT_GE(drawnSize(*name), 8);
        }
        shoot(concat("reward-day-", language));
        tile->dispose();
    }
}

}  // namespace
}  // namespace brannoc
