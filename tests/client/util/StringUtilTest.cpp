/*
 * Pins the exact text that the string helpers give for numbers, durations, percentages, amounts of
 * things, addresses, codes and guest names. Most tests are tables of an input and the text
 * expected for it, so a change of separator or plural form shows as a failed row. The language is
 * shared state held by LanguageLoader's single instance, so a test that depends on one selects it
 * before formatting. Where translated phrases are expected, tick() comes between the change of
 * language and the call. The first test instead gives TextManager a small phrase table of its own.
 */
#include "client/util/StringUtil.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc::StringUtil {

struct StringUtilTest : testing::Test, TestRuntime {};

TEST_F(StringUtilTest, FormatsAmountsAndDurations) {
    // In these phrases "~" parts the singular from the plural and "###" gives way to the number.
    // They must be in place before the table below, because its rows call the formatters while the
    // array is being built.
    TextManager::setJSON(Value::object({{"clan_wait_minutes", "### minute~### minutes"},
                                        {"count_minutes", "### min~### min"},
                                        {"count_hours", "### h~### h"},
                                        {"count_seconds", "### s~### s"},
                                        {"clan_wait_hours_minutes", "### @@@"}}));
    // The two minute formats round differently. A membership wait rounds up and is at least a
    // minute: 61 seconds read "2 minutes", and 3601 leave one second past the hour, which becomes
    // "1 minute". formatSecondsAsText rounds 90 seconds down to "1 min". The compact form leaves
    // out empty units: 86460 is 86400 + 60, so hours and seconds vanish.
    const std::pair<std::string, const char*> cases[] = {
        {thousandSeparated(0), "0"},
        {thousandSeparated(-999), "-999"},
        {thousandSeparated(-12345.5), "-12,345.5"},
        {thousandSeparated(1000000.25), "1,000,000.25"},
        {thousandSeparated(-INFINITE), "-Infinity"},
        {formatDigits(7, 2), "07"},
        {formatDigits(123, 2), "123"},
        {formatSecondsToHHMMSS(3725), "01:02:05"},
        {formatSecondsToHHMMSS(360000), "100:00:00"},
        {formatCompactDuration(93784), "1d 2h 3m 4s"},
        {formatCompactDuration(86460), "1d 1m"},
        {formatCompactDuration(-5), "0s"},
        {formatMembershipWait(0), "1 minute"},
        {formatMembershipWait(61), "2 minutes"},
        {formatMembershipWait(3601), "1 h 1 minute"},
        {formatSecondsAsText(90), "1 min"},
        {formatSecondsAsText(0), "0 s"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(StringUtilTest, OnlyPersianHasItsOwnDigits) {
    EXPECT_EQ(getLocalDigits(61), "61");
    LanguageLoader::instance().changeLanguage("ar");
    EXPECT_EQ(getLocalDigits(61), "61");
    LanguageLoader::instance().changeLanguage("fa");
    // Asked before tick(): the digits follow the language at once, while the unit letters stay
    // Latin.
    EXPECT_EQ(formatCompactDuration(69), "۱m ۹s");
    tick();
    EXPECT_EQ(formatMembershipWait(120), "۲ دقیقه");
    // The same 120 seconds keep a Western digit here but get a Persian one from
    // formatMembershipWait, so the two calls are not interchangeable.
    EXPECT_EQ(formatSecondsAsText(120), "2 دقیقه");
}

TEST_F(StringUtilTest, AnAmountIsGroupedAsEachLanguageWritesIt) {
    const std::tuple<const char*, double, const char*> cases[] = {
        {"en", 1234567.5, "1,234,567.5"},
        {"de", 2000, "2.000"},
        {"de", -12345.5, "-12.345,5"},
        {"es", 999, "999"},
        {"pt", 4.99, "4,99"},
        {"ru", 12345.5, "12\u00A0345,5"},
        {"ar", 2000, "2,000"},
        {"fa", 2000, "2,000"},
        {"de", -INFINITE, "-Infinity"},
    };
    for (const auto& [language, number, text] : cases) {
        LanguageLoader::instance().changeLanguage(language);
        EXPECT_EQ(thousandSeparated(number), text) << language;
    }
    // decimalText changes the decimal sign but never groups. The element type is deduced from the
    // first pair, which is why the other rows can be bare braces.
    for (const auto& [language, text] :
         {std::pair("en", "1234.5"), {"de", "1234,5"}, {"ru", "1234,5"}, {"fa", "1234.5"}}) {
        LanguageLoader::instance().changeLanguage(language);
        EXPECT_EQ(decimalText(1234.5), text) << language;
    }
}

// The number comes in as text, so a leading "+" or "<" survives. Persian changes the digits and
// the percent sign but keeps the point.
TEST_F(StringUtilTest, APercentageIsWrittenAsEachLanguageWritesIt) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "30", "30%"},         {"pt", "12.5", "12,5%"}, {"de", "30", "30\u00A0%"}, {"es", "+5.5", "+5,5\u00A0%"},
        {"ru", "100", "100\u00A0%"}, {"ar", "30", "30%"},     {"fa", "30", "۳۰٪"},       {"fa", "<0.0001", "<۰.۰۰۰۱٪"},
    };
    for (const auto& [language, number, text] : cases) {
        LanguageLoader::instance().changeLanguage(language);
        EXPECT_EQ(formatPercent(number), text) << language;
    }
}

TEST_F(StringUtilTest, ArabicDurationsTakeTheFormOfTheirNumber) {
    LanguageLoader::instance().changeLanguage("ar");
    tick();
    // 10920 seconds are 3 hours and 2 minutes; the two minutes use the dual form, which carries no
    // digit.
    EXPECT_EQ(formatMembershipWait(3 * 3600 + 120), "3 ساعات ودقيقتين");
    EXPECT_EQ(formatMembershipWait(60), "دقيقة واحدة");
    EXPECT_EQ(formatSecondsAsText(5 * 86400), "5 أيام");
    EXPECT_EQ(formatSecondsAsText(12 * 3600), "12 ساعة");
}

TEST_F(StringUtilTest, AnAmountOfAThingWithoutFormsPutsItsCountAfterItsName) {
    struct Case {
        const char* language;
        const char* name;
        double count;
        const char* text;
    };
    const Case cases[] = {
        {"en", "coin", 1, "1 coin"},
        {"en", "xp", 1200, "1,200 XP"},
        {"en", "boost_master_key", 3, "Master key ×3"},
        {"en", "USD", 4.99, "4.99 USD"},
        {"ru", "xp", 21, "21 очко опыта"},
        {"ru", "xp", 12, "12 очков опыта"},
        {"ru", "boost_master_key", 3, "Отмычка ×3"},
        {"ru", "wild_rare", 22, "Редкий джокер ×22"},
        {"ar", "xp", 2, "نقطتي خبرة"},
        {"ar", "xp", 11, "11 نقطة خبرة"},
        {"fa", "boost_master_key", 3, "شاه‌کلید ×۳"},
    };
    for (const Case& test : cases) {
        LanguageLoader::instance().changeLanguage(test.language);
        tick();
        // The count goes in twice: as a number it picks the plural form, as text it is what gets
        // shown. In Russian 21 takes the form of 1, but 12 does not take the form of 2.
        EXPECT_EQ(formatAmount(test.name, test.count, thousandSeparated(test.count)), test.text)
            << test.language << " " << test.name << " " << test.count;
    }
}

TEST_F(StringUtilTest, ChecksAddressesAndCodes) {
    // Case is lowered in the domain alone, since the part before "@" may be case-sensitive. With
    // two "@" signs there is no clear domain, so that text is merely trimmed.
    EXPECT_EQ(normalizeEmailAddress("  Ann@EXAMPLE.org "), "Ann@example.org");
    EXPECT_EQ(normalizeEmailAddress("ann@GMIAL.com"), "ann@gmail.com");
    EXPECT_EQ(normalizeEmailAddress(" a@B@c "), "a@B@c");
    EXPECT_TRUE(validateEmailFormat("a.b+c@mail.example.org"));
    for (const std::string& bad :
         std::vector<std::string>{"", "@x.org", ".a@x.org", "a..b@x.org", "a@x", "a@-x.org", "a@x.org.", "a b@x.org",
                                  "a@b@x.org", "é@x.org", std::string(65, 'a') + "@x.org"}) {
        EXPECT_FALSE(validateEmailFormat(bad)) << bad;
    }
    EXPECT_TRUE(validateVerificationFormat("0123"));
    // The last entry is two Persian digits, which fill four bytes in UTF-8, so counting bytes is
    // not enough to accept a code.
    for (const char* bad : {"123", "12345", "12a4", "۱۲"})
        EXPECT_FALSE(validateVerificationFormat(bad)) << bad;
}

TEST_F(StringUtilTest, GuestNamesFitTheNameLimit) {
    const std::string name = generateGuestName();
    EXPECT_EQ(name.size(), 15u);
    EXPECT_EQ(name.substr(6), toUpper(name.substr(6)));
    EXPECT_NE(generateRandomString(), generateRandomString());
}

}  // namespace brannoc::StringUtil
