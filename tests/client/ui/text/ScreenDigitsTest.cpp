// The digits that the screens draw: numbers in the language's own, save those that read the same in every language,
// and names, tags and codes as they were written.

#include <gtest/gtest.h>

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/UserData.h"
#include "client/ui/general/ChatBubble.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/menu/clan/ClanDonationProgressCard.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/component/XPIndicator.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"
#include "client/ui/menu/screen/challenge/ChallengeLeaderboardEntry.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardRank.h"
#include "client/ui/menu/screen/shop/ShopPriceTransitionPage.h"
#include "client/ui/menu/settings/ProfileCard.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "client/util/StringUtil.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextLayout.h"
#include "protocol/Challenge.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

class ScreenDigitsTest : public testing::Test, public ThemedStage {};

enum class Kind { Body, Title, Global, Chat, English, Input };

TEST_F(ScreenDigitsTest, NumbersTakeTheLanguagesDigitsAndWhatPlayersWroteKeepsItsOwn) {
    using enum Kind;
    using StringUtil::formatCompactDuration, StringUtil::formatCount, StringUtil::formatSecondsToHHMMSS;
    const struct {
        const char* language;
        Kind kind;
        /// Made in the language, as the screens make it.
        std::function<std::string()> text;
        const char* drawn;
    } cases[] = {
        {"en", Body, [] { return formatCount("count_coin", 12345); }, "12,345 coins"},
        {"ru", Title, [] { return formatCount("count_coin", 5); }, "5 монет"},
        {"de", Global, [] { return std::string("9"); }, "9"},
        {"es", Body, [] { return formatCompactDuration(3725); }, "1h 2m 5s"},
        {"pt", Title, [] { return std::string("0/3500"); }, "0/3500"},
        // Arabic writes ASCII digits in every font, as its texts do.
        {"ar", Body, [] { return formatCount("count_coin", 12345); }, "12,345 عملة"},
        {"ar", Title, [] { return std::string("المستوى 12 · 0/3500"); }, "المستوى 12 · 0/3500"},
        {"ar", Global, [] { return std::string("9"); }, "9"},
        {"ar", Chat, [] { return std::string("فزنا 3 - 1"); }, "فزنا 3 - 1"},
        // Persian draws its numbers in Persian digits, whoever formatted them.
        {"fa", Body, [] { return formatCount("count_coin", 12345); }, "۱۲٬۳۴۵ سکه"},
        {"fa", Title, [] { return std::string("0/3500"); }, "۰/۳۵۰۰"},
        {"fa", Global, [] { return std::string("9"); }, "۹"},
        {"fa", Global, [] { return formatSecondsToHHMMSS(3725); }, "۰۱:۰۲:۰۵"},
        {"fa", Body, [] { return formatCompactDuration(3725); }, "۱h ۲m ۵s"},
        {"fa", Chat, [] { return std::string("بردیم 3 به 1"); }, "بردیم ۳ به ۱"},
        // The Persian zero is a dot: a decimal point would read as one.
        {"fa", Body, [] { return concat(2.3); }, "۲٫۳"},
        {"ar", Body, [] { return concat(2.3); }, "2.3"},
        // A number in a Persian sentence is Persian, whether it came in ASCII digits or was isolated for its order.
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the isolate ends in the third piece.
        {"fa", Title, [] { return concat("بردیم 3 در \u2066", 15, "\u2069 دقیقه"); },
         "بردیم ۳ در \u2066۱۵\u2069 دقیقه"},
        {"en", Body, [] { return StringUtil::formatWesternCount("count_medal", 1); }, "1 medal"},
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the isolate ends in the third piece.
        {"fa", Body, [] { return concat("\u2066", StringUtil::getLocalDigits("2d 5h"), "\u2069 5"); },
         "\u2066۲d ۵h\u2069 ۵"},
        {"en", Body, [] { return ClanKit::formatCooldown(7200); }, "2 h"},
        {"fa", Body, [] { return concat(StringUtil::nameInSentence("رضا12"), " 3 بار برد"); },
         "\u2068رضا12\u2069 ۳ بار برد"},
        {"en", Body, [] { return ClanKit::fill("clan_system_member_joined", StringUtil::nameInSentence("Ann7")); },
         "Ann7 joined"},
        // Some numbers are ASCII in every language, Persian too, even within a sentence: a battalion's cooldowns and
        // member counts, an applicant's medals, the minutes of a bar for surrendering.
        {"fa", Body, [] { return ClanKit::fill("clan_join_cooldown_time", ClanKit::formatCooldown(90)); },
         "عضویت دوباره تا \u20682\u2069 دقیقه دیگر"},
        {"fa", Title, [] { return ClanKit::formatCooldown(7200); }, "\u20682\u2069 ساعت"},
        {"fa", Body, [] { return StringUtil::formatWesternCount("count_medal", 15); }, "\u206815\u2069 مدال"},
        {"fa", Global, [] { return concat("#538441  |  ", StringUtil::getPlainDigits("12/50")); },
         "#538441  |  \u206812/50\u2069"},
        // Names, tags, ids, addresses and codes keep their digits, and so does what someone wrote in another script.
        {"fa", Body, [] { return concat(TextManager::getString("server_target"), ": server1"); }, "سرور: server1"},
        {"fa", Global, [] { return std::string("Guest-4K7Q2M9ZX"); }, "Guest-4K7Q2M9ZX"},
        {"fa", Global, [] { return std::string("#538441  |  12/50"); }, "#538441  |  ۱۲/۵۰"},
        {"fa", Body, [] { return std::string("ali7@mail.com"); }, "ali7@mail.com"},
        {"fa", Chat, [] { return std::string("gg, 3 to 1"); }, "gg, 3 to 1"},
        {"fa", English, [] { return std::string("Granted 100 gems"); }, "Granted 100 gems"},
        {"fa", Input, [] { return std::string("1234"); }, "1234"},
    };
    for (const auto& [language, kind, text, drawn] : cases) {
        speak(language);
        const std::string shown = text();
        SCOPED_TRACE(concat(language, " ", shown));
        if (kind == Input) {
            const Ref<TextInput> input = stage().addChild(make<TextInput>());
            input->setText(shown);
            input->validate();
            const TextField& field = *input->findChild<TextField>();
            EXPECT_EQ(glyphIds(field.layout()), glyphsOf(drawn, field));
            input->removeFromParent();
            continue;
        }
        const TextBoxFormat format = kind == Body      ? TextBoxFormat::body(20)
                                     : kind == Title   ? TextBoxFormat::title(20)
                                     : kind == Chat    ? TextBoxFormat::global(20).followingText(shown)
                                     : kind == English ? TextBoxFormat::global(20).digitsAsWritten()
                                                       : TextBoxFormat::global(20);
        const Ref<TextBox> box = make<TextBox>(shown, format);
        box->validate();
        EXPECT_EQ(glyphIds(box->textField().layout()), glyphsOf(drawn, box->textField()));
    }
}

// A count, an amount such as the coins and a figure with a fraction such as a deck's average energy, as each language
// writes them. Persian marks its thousands and its decimals each in its own way, so that 2.7 cannot be read as 27.
TEST_F(ScreenDigitsTest, EachLanguageGroupsThousandsAndMarksDecimalsItsOwnWay) {
    const struct {
        const char* language;
        const char* whole;
        const char* thousands;
        const char* decimal;
    } cases[] = {
        {"en", "7", "3,520", "2.7"}, {"de", "7", "3.520", "2,7"},      {"es", "7", "3.520", "2,7"},
        {"pt", "7", "3.520", "2,7"}, {"ru", "7", "3\u00A0520", "2,7"}, {"ar", "7", "3,520", "2.7"},
        {"fa", "۷", "۳٬۵۲۰", "۲٫۷"},
    };
    for (const auto& [language, whole, thousands, decimal] : cases) {
        speak(language);
        SCOPED_TRACE(language);
        const std::pair<std::string, const char*> numbers[] = {{StringUtil::thousandSeparated(7), whole},
                                                               {StringUtil::thousandSeparated(3520), thousands},
                                                               {StringUtil::decimalText(2.7), decimal}};
        for (const auto& [shown, drawn] : numbers) {
            const Ref<TextBox> box = make<TextBox>(shown, TextBoxFormat::body(20));
            box->validate();
            EXPECT_EQ(glyphIds(box->textField().layout()), glyphsOf(drawn, box->textField())) << shown;
        }
    }
}

// A Persian screen draws its numbers in Persian digits, but those that read the same in every language: badges, the
// league's boards, experience ribbons and their levels, donations, chat times, the name changes left and a reward
// card's large count.
TEST_F(ScreenDigitsTest, APersianScreenDrawsItsNumbersInPersianSaveThoseWrittenTheSameInEveryLanguage) {
    speak("fa");
    const std::int64_t sentAt = 1'700'000'000'000;
    const DateTime sent = localDateTime(sentAt);
    const std::string clock = formatText("{:02}:{:02}", sent.hour, sent.minute);
    const struct {
        const char* view;
        std::function<Ref<DisplayObject>()> make;
        std::string shown;
        std::string drawn;
    } cases[] = {
        {"number badge", [] { return make<SmallBadge>(12); }, "12", "12"},
        {"rank of the league's board", [] { return make<LeaderboardRank>("57", "blue"); }, "57", "57"},
        {"rank of the clan standings", [] { return make<LeaderboardRank>(StringUtil::getLocalDigits(57), "blue"); },
         "۵۷", "۵۷"},
        {"experience ribbon",
         [] {
             const auto ribbon = make<XPIndicator>(220);
             ribbon->setRange(100, 250);
             ribbon->updateValueInstantly(130);
             return ribbon;
         },
         "30/150", "30/150"},
        {"level on the experience ribbon's badge",
         [] {
             const auto ribbon = make<XPIndicator>(220);
             ribbon->updateLevelValue(12);
             return ribbon;
         },
         "12", "12"},
        {"progress ribbon of the pass, in the language's digits",
         [] {
             const auto ribbon = make<XPIndicator>(260);
             ribbon->updateText(StringUtil::getLocalDigits("35/100"));
             return ribbon;
         },
         "۳۵/۱۰۰", "۳۵/۱۰۰"},
        {"donation progress",
         [] {
             loginConfigs().game = battle::loadGameConfig(Runtime::current().packagePath("data"));
             return make<ClanDonationProgressCard>(
                 DonationRequest{.cartridgeId = "base_ranger", .targetAmount = 5, .donatedAmount = 3}, 600,
                 DonationHeadings{"Ali", "Request"});
         },
         "3/5", "3/5"},
        {"chat time",
         [sentAt] { return make<ChatBubble>(ChatLine{.sender = "Ali", .body = "سلام", .createdAt = sentAt}, 600); },
         clock, clock},
        {"price transition",
         [] { return make<ShopPriceTransitionPage>(PriceTransition{.active = true, .remainingSeconds = 90061}); },
         "1d 01:01:01", "1d 01:01:01"},
        {"name changes left in the settings",
         [] {
             UserData::instance().applyName(
                 {.nameChanges = NameChangeQuota{.used = 1, .freeLimit = 3, .freeRemaining = 2, .gemCost = 50}});
             return make<ProfileCard>();
         },
         "تغییر نام رایگان: 2", "تغییر نام رایگان: 2"},
        {"large count of a reward card",
         [] {
             const auto card = make<RewardCardReveal>(RewardCard::of("coin", 1250));
             card->revealImmediately();
             return card;
         },
         "x1250", "x1250"},
        // A name alone reads as its owner wrote it, even in Persian letters or in digits only.
        {"name on the challenge's board",
         [] { return make<ChallengeLeaderboardEntry>(ChallengeStanding{.rank = 4, .username = "12345"}, 900, false); },
         "12345", "12345"},
        {"sender of a chat line", [] { return make<ChatBubble>(ChatLine{.sender = "عقاب7", .body = "سلام"}, 600); },
         "عقاب7", "عقاب7"},
        {"name in the chat's system line",
         [] {
             return make<ClanChatMessageRow>(
                 ChatRowState{ClanChatMessage{.kind = ChatMessageKind::System, .body = "member_joined:رضا12"}}, 600);
         },
         "\u2068رضا12\u2069 عضو شد", "\u2068رضا12\u2069 عضو شد"},
        {"a name written in Persian digits",
         [] { return make<ChatBubble>(ChatLine{.sender = "عقاب۷", .body = "سلام"}, 600); }, "عقاب۷", "عقاب۷"},
    };
    for (const auto& [view, makeView, shown, drawn] : cases) {
        SCOPED_TRACE(view);
        const Ref<DisplayObject> shownView = stage().addChild(makeView());
        tick();
        const auto* field = dynamic_cast<TextField*>(stage().findChildIf([&text = shown](DisplayObject& each) {
            const auto* candidate = dynamic_cast<TextField*>(&each);
            return candidate && candidate->text() == text;
        }));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(glyphIds(field->layout()), glyphsOf(drawn, *field));
        shownView->removeFromParent();
    }
}

}  // namespace
}  // namespace brannoc
