// How the widgets that show prices and amounts write them.

#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "client/ui/general/PriceLabel.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Text.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/text/TextField.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class AmountTextsTest : public testing::Test, public ThemedStage {};

TEST_F(AmountTextsTest, APriceIsAnAmountOrAWord) {
    // Zero is a word for coins but a figure for wild rares, so the currency decides; a negative
    // amount leaves the label empty.
    const std::pair<Price, const char*> cases[] = {{{1200, Currency::Coin}, "1,200"},
                                                   {{0, Currency::Coin}, "Free"},
                                                   {{0, Currency::WildRare}, "0"},
                                                   {{-1, Currency::Gem}, ""}};
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(make<PriceLabel>(price)->text(), text);
    }
}

TEST_F(AmountTextsTest, AFormerPriceIsRoundedUp) {
    // The step grows with the amount: 93.75 goes up to a whole number, 101 to the next ten and
    // 1234 to the next hundred. An amount with a fraction keeps two decimals even when rounding
    // makes it whole, as in 100.00.
    const std::pair<double, const char*> cases[] = {{93.75, "94.00"}, {99.2, "100.00"}, {100, "100"},   {101, "110"},
                                                    {999, "1,000"},   {1000, "1,000"},  {1234, "1,300"}};
    for (const auto& [amount, text] : cases) {
        const auto label = make<PriceLabel>(Price{amount, Currency::Gem});
        label->setAsCrossedOver();
        EXPECT_EQ(label->text(), text);
        // Grey through, the currency's icon too.
        const auto* icon = label->findChild<Image>();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(std::holds_alternative<ColorMatrix>(icon->filter()));
    }
}

// The stroke over a former price runs through its figures, in a Persian face too, which draws them low in their box.
TEST_F(AmountTextsTest, AFormerPriceIsStruckThroughItsFigures) {
    for (const char* language : {"en", "fa"}) {
        speak(language);
        SCOPED_TRACE(language);
        const auto label = make<PriceLabel>(Price{100, Currency::Gem}, 22);
        label->setAsCrossedOver();
        // The stroke has to be the last child, so that it is drawn over the amount and the icon.
        const auto* stroke = dynamic_cast<const Image*>(label->children().back());
        ASSERT_TRUE(stroke);
        TextBox& amount = *label->findChild<TextBox>();
        amount.validate();
        // The glyph bounds are in the text field's own space and the stroke's are in the label's,
        // so the former are mapped before the two are compared.
        const Rect figures = amount.textField().transformTo(label.get()).apply(amount.textField().glyphBounds());
        const Rect struck = stroke->bounds();
        EXPECT_NEAR(struck.center().y, figures.center().y, 1);
        EXPECT_LE(struck.height, figures.height + 1);
    }
}

TEST_F(AmountTextsTest, OnlyAPriceAboveTheBalanceIsRed) {
    UserData::instance().applyBalances({.gem = 80});
    // Makes a new label for each amount, after the balance is set. A price equal to the balance,
    // 80, can still be paid and stays white.
    const auto colorOf = [](double gems) {
        return make<PriceLabel>(Price{gems, Currency::Gem})->findChild<TextBox>()->color();
    };
    EXPECT_EQ(colorOf(80), COLOR_WHITE);
    EXPECT_NE(colorOf(81), COLOR_WHITE);
}

// Persian writes the sign after the digits and Arabic before them; on the screen both have it left of them.
TEST_F(AmountTextsTest, AnIndicatorPutsItsSignWhereTheLanguageHasIt) {
    // The third member is the text as stored and the fourth as it looks from left to right:
    // Persian stores "25+" and shows "+25". Zero has no sign and reads "--".
    const std::tuple<const char*, double, const char*, const char*> cases[] = {
        {"en", 25, "+25", "+25"}, {"en", -7, "-7", "-7"},   {"en", 0, "--", "--"}, {"fa", 25, "25+", "+25"},
        {"fa", -7, "7-", "-7"},   {"ar", 25, "+25", "+25"}, {"ar", -7, "-7", "-7"}};
    for (const auto& [language, value, text, seen] : cases) {
        speak(language);
        const auto indicator = make<ValueIndicator>("icon_coin");
        indicator->setShowSign(true);
        // The instant value comes while the change to 123456 is only three ticks old. A second
        // later the text must still be the instant value, so the earlier change must not write
        // over it.
        indicator->updateValue(123456);
        tick(3);
        indicator->updateValueInstantly(value);
        advance(1000);
        SCOPED_TRACE(concat(language, " ", value));
        EXPECT_EQ(indicator->text(), text);
        TextBox& box = *indicator->findChild<TextBox>();
        box.validate();
        EXPECT_EQ(asSeen(box.textField()), seen);
    }
}

}  // namespace
}  // namespace brannoc
