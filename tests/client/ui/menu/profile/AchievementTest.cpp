/*
 * Turns achievement records into profile badges and checks their lines and icons. Most records are
 * built by hand as values, become a typed object, are read by the protocol's reader and end as a
 * list of badges; one test starts from the server's writer instead. The lines are worded during
 * that reading, so a test that compares them sets its language first.
 */
#include "client/ui/menu/profile/Achievement.h"

#include "client/lang/TextManager.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Friends.h"
#include "protocol/GameMode.h"
#include "protocol/ProfileAchievements.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class AchievementTest : public testing::Test, public ThemedStage {
protected:
    static std::vector<Achievement> badgesOf(const Value& achievements) {
        return readAchievements(readProfileAchievements(TypedObject::fromValue(achievements)));
    }
    static Value veteran(int years, Value since = {}) {
        Value honor =
            Value::object({{KEY_ACHIEVEMENT_ID, "service_anniversary"}, {KEY_YEARS_COMPLETED, years}, {KEY_TIER, 1}});
        // Without a first year the key is left out of the record altogether, rather than written
        // with an empty value.
        if (since.hasValue())
            honor.set(KEY_MEMBER_SINCE_YEAR, std::move(since));
        return Value::object({{KEY_ACHIEVEMENT_HONORS, Value::array({std::move(honor)})}});
    }
    static std::string yearsLine(int years, Value since = {}) {
        const std::vector<Achievement> badges = badgesOf(veteran(years, std::move(since)));
        // The years stand in the second of two lines. Any other shape gives an empty string, so a
        // missing badge or line shows up as a text that differs and not as a read past the end.
        return badges.size() == 1 && badges[0].lines.size() == 2 ? badges[0].lines[1] : "";
    }
};

TEST_F(AchievementTest, AVeteransYearsTakeTheFormOfTheirNumber) {
    // The cases sit where plural forms part: Russian 21 takes the form of one, but 11 does not,
    // and 3 has a form of its own. Arabic writes two years as a single word with no digit, and
    // Persian changes the digit itself.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"en", 1, "1 year"},  {"en", 3, "3 years"}, {"de", 2, "2 Jahre"}, {"ru", 21, "21 год"}, {"ru", 3, "3 года"},
        {"ru", 11, "11 лет"}, {"ar", 2, "سنتين"},   {"ar", 5, "5 سنوات"}, {"fa", 3, "۳ سال"},
    };
    for (const auto& [language, years, line] : cases) {
        speak(language);
        EXPECT_EQ(yearsLine(years), line) << language << " " << years;
    }
}

// A middle dot reads as the dotted zero of Arabic and Persian digits, beside "٠ سنة" above all.
TEST_F(AchievementTest, AVeteransYearsAndFirstYearAreJoinedTheLanguagesWay) {
    speak("en");
    EXPECT_EQ(yearsLine(3, 2020), "3 years · playing since 2020");
    // Zero completed years still make a line, and the first year follows after an Arabic comma
    // instead of the dot.
    speak("ar");
    EXPECT_EQ(yearsLine(0, 2027), "0 سنة، يلعب منذ 2027");
}

// The battle's best player wears the badge the battle gave them; an honour the game does not know shows nothing.
TEST_F(AchievementTest, EachHonourShowsItsOwnPicture) {
    Value honors = Value::array({});
    for (const char* const id : {"service_anniversary", "emote_collector", "battle_mvp", "first_blood"})
        honors.push(Value::object({{KEY_ACHIEVEMENT_ID, id}}));
    const std::vector<Achievement> badges = badgesOf(Value::object({{KEY_ACHIEVEMENT_HONORS, std::move(honors)}}));
    std::vector<std::string> icons;
    for (const Achievement& badge : badges)
        icons.push_back(badge.icon);
    // Four honours go in and three icons come out, in the order of the record: first_blood leaves
    // no empty badge behind.
    EXPECT_EQ(icons, (std::vector<std::string>{"achievement_service_anniversary", "achievement_emote_collector",
                                               "mvp_badge"}));
}

// A record that names no top tier reaches it at the fourth; one that names the next tier's threshold shows that
// instead.
TEST_F(AchievementTest, AModesOutlookFallsBackToTheFourthTier) {
    speak("en");
    // Each case gives the top tier, the next threshold and the start of the outlook, for a record
    // at tier 4. With neither, 4 meets the assumed top of 4; with a top of 5 it falls short; with
    // a threshold of 40 the fallback no longer counts.
    const std::tuple<Value, Value, const char*> cases[] = {
        {Value(), Value(), "Highest tier reached!"},
        {5, Value(), "Streak tier: "},
        {Value(), 40, "Next tier at: 40"},
    };
    for (const auto& [maxTier, next, line] : cases) {
        Value record = Value::object(
            {{KEY_MODE, VAL_GAME_MODE_1V1}, {KEY_ACHIEVEMENT_ID, "wins_1v1"}, {KEY_WIN_TIER, 4}, {KEY_WINS, 12.7}});
        if (maxTier.hasValue())
            record.set(KEY_WIN_MAX_TIER, maxTier);
        if (next.hasValue())
            record.set(KEY_WIN_NEXT_THRESHOLD, next);
        const std::vector<Achievement> badges =
            badgesOf(Value::object({{KEY_MODE_RECORDS, Value::array({std::move(record)})}}));
        ASSERT_EQ(badges.size(), 1U);
        // The record holds 12.7 wins, and the fraction is dropped: rounding would show 13.
        EXPECT_EQ(badges[0].lines[1], "Wins: 12");
        // The outlook is the last line, and only its start is compared, which leaves open what
        // follows "Streak tier: ".
        EXPECT_TRUE(badges[0].lines.back().starts_with(line)) << badges[0].lines.back();
    }
}

// What the server writes of the challenges is what the profile reads back.
TEST_F(AchievementTest, AChallengeHonourReadsAsTheServerWroteIt) {
    speak("en");
    // Two challenges are written, but the unknown one gives no badge, so a single badge with the
    // count of 7 remains.
    const TypedObject written =
        profileAchievementsFields({.challenges = {{"challenge_best_run", 7}, {"challenge_unknown", 2}}});
    const std::vector<Achievement> badges = readAchievements(readProfileAchievements(written));
    ASSERT_EQ(badges.size(), 1U);
    EXPECT_EQ(badges[0].lines, std::vector<std::string>{"Wins in one challenge: 7"});
}

// A recorded-since date shows its day in the language's digits; a shorter text is no date, and shows as it came.
TEST_F(AchievementTest, ARecordedSinceShowsItsDayOrElseTheTextAsItCame) {
    speak("fa");
    const auto sinceLine = [](const char* since) {
        const Value record = Value::object({{KEY_MODE, VAL_GAME_MODE_1V1},
                                            {KEY_ACHIEVEMENT_ID, "wins_1v1"},
                                            {KEY_WIN_TIER, 1},
                                            {KEY_RECORDED_SINCE, since}});
        const std::vector<Achievement> badges = badgesOf(Value::object({{KEY_MODE_RECORDS, Value::array({record})}}));
        // With no badge there is no last line to read, so the result is an empty text.
        return badges.empty() ? std::string() : badges[0].lines.back();
    };
    const std::string date = sinceLine("2024-11-05T10:00:00Z");
    EXPECT_TRUE(date.ends_with("۲۰۲۴-۱۱-۰۵")) << date;

    // Seven characters fall short of the ten in a full date such as 2024-11-05, so this text keeps
    // its own digits even though the language is Persian.
    const std::string shortText = sinceLine("2024-11");
    const Ref<TextBox> box = make<TextBox>(shortText, TextBoxFormat::body(20));
    // The box is brought up to date before its text field is examined.
    box->validate();
    EXPECT_TRUE(drawsDigitsAsWritten(box->textField())) << shortText;
}

}  // namespace
}  // namespace brannoc
