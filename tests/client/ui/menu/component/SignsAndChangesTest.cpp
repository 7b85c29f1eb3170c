// Figures that change, as each language's reader sees them on the screen: a change stands as the current value, an
// arrow and the next in every language, the pair written the other way round from right to left; a sign stands left
// of its digits in every language.

#include "battle/config/UpgradesConfig.h"
#include "client/lang/LanguageLoader.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/cartridge/CardStage.h"
#include "client/ui/menu/component/cartridge/CardStats.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class SignsAndChangesTest : public testing::Test, public CardStage {};

/// The value line of a row: the one in the row's colour for changes.
std::string seenValue(CatalogItem& row) {
    for (DisplayObject* child : row.children()) {
        auto* box = dynamic_cast<TextBox*>(child);
        if (box && box->text() == row.value()) {
            return asSeen(box->textField());
        }
    }
    return "no value line";
}

TEST_F(SignsAndChangesTest, AChangeStandsFromTheCurrentValueToTheNextInEveryLanguage) {
    const battle::UpgradesConfig upgrades(parseJson(R"({"maxCartridgeLevel": 9, "upgradeRatios1": [1, 1, 1.25]})"));
    const Value card = parseJson(R"({"moveSpeedBonusPercent": 10, "upgradeProps1": ["moveSpeedBonusPercent"]})");
    const struct {
        const char* language;
        std::function<Ref<CatalogItem>()> row;
        const char* seen;
    } cases[] = {
        {"en", [] { return CatalogItem::createChangeItem("prop_icon_damage", "57", "60.4", "Damage"); }, "57 ► 60.4"},
        {"fa", [] { return CatalogItem::createChangeItem("prop_icon_damage", "57", "60.4", "آسیب"); }, "57 ► 60.4"},
        {"ar", [] { return CatalogItem::createChangeItem("prop_icon_damage", "57", "60.4", "الضرر"); }, "57 ► 60.4"},
        {"fa", [] { return CatalogItem::createLevelItem("firepowerLevel", 3, 4); }, "3 ► 4"},
        {"de", [] { return CatalogItem::createLevelItem("firepowerLevel", 3, 4); }, "3 ► 4"},
        // A signed percentage keeps its sign on the left of both figures.
        {"en",
         [&] {
             const CardStat stat = cardStats(card, 1, upgrades).at(0);
             return CatalogItem::createChangeItem("prop_icon_speed", stat.current, stat.next, "Speed");
         },
         "+10% ► +12.5%"},
        {"fa",
         [&] {
             const CardStat stat = cardStats(card, 1, upgrades).at(0);
             return CatalogItem::createChangeItem("prop_icon_speed", stat.current, stat.next, "سرعت");
         },
         "+۱۰٪ ► +۱۲.۵٪"},
        {"ar",
         [&] {
             const CardStat stat = cardStats(card, 1, upgrades).at(0);
             return CatalogItem::createChangeItem("prop_icon_speed", stat.current, stat.next, "السرعة");
         },
         "+10% ► +12.5%"},
    };
    for (const auto& [language, row, seen] : cases) {
        speak(language);
        const Ref<CatalogItem> shown = stage().addChild(row());
        shown->setWidth(300);
        tick();
        SCOPED_TRACE(concat(language, " ", shown->value()));
        EXPECT_EQ(seenValue(*shown), seen);
        shown->removeFromParent();
    }
}

}  // namespace
}  // namespace brannoc
