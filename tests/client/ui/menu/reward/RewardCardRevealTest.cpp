// A reward card names every reward of the game whole, in every language, face up and in the summary.

#include <gtest/gtest.h>

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/Language.h"
#include "client/lang/TextManager.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextLayout.h"

namespace brannoc {
namespace {

class RewardCardRevealTest : public testing::Test, public ThemedStage {};

// Walks the tree depth first, a parent before its children. The two checks are independent, so a
// box that is itself a sprite is searched for further boxes too. The pointers belong to the tree
// and must not be used after it is gone.
void collectBoxes(DisplayObject& object, std::vector<const TextBox*>& boxes) {
    if (const auto* box = dynamic_cast<const TextBox*>(&object))
        boxes.push_back(box);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (DisplayObject* child : sprite->children())
            collectBoxes(*child, boxes);
    }
}

// Glyphs are compared because the field's text stays complete even when what is drawn has been
// cut.
std::vector<std::uint32_t> glyphIds(const TextLayout& layout) {
    std::vector<std::uint32_t> ids;
    for (const TextLayout::Glyph& glyph : layout.glyphs())
        ids.push_back(glyph.id);
    return ids;
}

/// All of the text, within the field's width: no ellipsis stands for a part of it.
bool isDrawnWhole(const TextField& field) {
    // The reference is a second layout of the same text, given only the field's width and
    // wrapping. A name cut short with an ellipsis yields other glyphs than this one.
    const TextLayout whole(field.text(), field.format(), {.width = field.width(), .wordWrap = field.wordWrap()});
    // Equal glyphs alone are not enough, since a text can be complete and still run over the edge.
    // Half a unit is allowed for rounding: in a field 100 wide, 100.5 passes and 101 fails.
    return glyphIds(field.layout()) == glyphIds(whole) && whole.width() <= field.width() + 0.5;
}

TEST_F(RewardCardRevealTest, EveryRewardsNameIsDrawnWholeInEveryLanguage) {
    // The game's data has to be loaded before the loop below asks it for the cards.
    loginConfigs().game = battle::loadGameConfig(Runtime::current().packagePath("data"));
    // Rewards that are not cards are listed by hand, so a new one is covered only once it is added
    // here; the cards follow from the game's data.
    std::vector<std::string> keys = {"coin",
                                     "gem",
                                     "xp",
                                     "medal",
                                     "wild_common",
                                     "wild_rare",
                                     "wild_epic",
                                     "wild_legendary",
                                     "boost_extra_crew",
                                     "boost_night_shift",
                                     "boost_master_key"};
    for (const battle::CardDefinition& card : gameConfig().cards())
        keys.push_back(card.id);

    for (const Language& language : SUPPORTED_LANGUAGES) {
        speak(language.id);
        for (const std::string& key : keys) {
            for (const bool summary : {false, true}) {
                const Ref<RewardCardReveal> card = stage().addChild(make<RewardCardReveal>(RewardCard::of(key, 1250)));
                // The mode is set before the card is revealed, and the boxes are gathered after
                // both, so the texts measured are those of the finished card.
                card->setFinalSummaryMode(summary);
                card->revealImmediately();
                std::vector<const TextBox*> boxes;
                collectBoxes(*card, boxes);
                // Without this, a card with no text at all would pass, as the loop below would
                // have nothing to check.
                ASSERT_FALSE(boxes.empty());
                for (const TextBox* box : boxes) {
                    EXPECT_TRUE(isDrawnWhole(box->textField()))
                        << language.id << " " << key << (summary ? " in the summary: " : ": ") << box->text();
                }
                card->removeFromParent();
            }
        }
    }
}

}  // namespace
}  // namespace brannoc
