/*
 * Turns numbers, durations and names into text for the current language, and makes random strings
 * and checks addresses and codes. The formatters that depend on the language ask LanguageLoader at
 * each call, so a text made before a change of language keeps its old form. For a counted text,
 * the number is grouped first, then gets local digits, and last takes the place of "###" in the
 * plural form. Nothing is remembered between calls.
 */
#include "client/util/StringUtil.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace brannoc::StringUtil {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr char32_t PERSIAN_ZERO = 0x06F0;
// A piece of text between an isolate and its end is laid out in a direction of its own and keeps its digits.
constexpr std::string_view FIRST_STRONG_ISOLATE = "\u2068";  // NOLINT(misc-misleading-bidirectional): ended below
constexpr std::string_view END_OF_ISOLATE = "\u2069";

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view ALPHANUMERICS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Relies on the capitals and then the digits standing last in the longer list: the cut leaves 36
// characters.
constexpr std::string_view CAPITALS_AND_DIGITS = ALPHANUMERICS.substr(ALPHANUMERICS.find('A'));

// The limits count bytes, which here equal characters, since the checks that go with them let only
// ASCII through.
constexpr std::size_t MAX_LOCAL_PART = 64;
constexpr std::size_t MAX_DOMAIN = 253;
constexpr std::size_t MAX_LABEL = 63;
constexpr std::string_view WEBMAIL_DOMAIN = "gmail.com";
// Compared with the whole domain after it is put in lower case, so an entry with a capital would
// never match.
constexpr std::string_view MISTYPED_WEBMAIL_DOMAINS[] = {
    "gmail",      "gmail.",   "gmail.c",   "gmail.co",  "gmail.cm",  "gmail.om", "gmail.con", "gmail.cmo",
    "gmail.comm", "gmailcom", "gmial.com", "gamil.com", "gmali.com", "gmai.com", "gmal.com",  "gmil.com",
};

// Draws by rejection: with 62 letters, bytes 0 to 247 pick a letter by remainder, four bytes to
// each letter, and 248 to 255 are thrown away. The alphabet must have 1 to 256 characters: none
// would divide by zero, and more would leave no fair byte and an endless loop.
std::string randomText(std::string_view alphabet, std::size_t length) {
    // Bytes beyond the last whole multiple of the alphabet would favour its first letters.
    const std::size_t fairBytes = 256 / alphabet.size() * alphabet.size();
    std::string text;
    while (text.size() < length) {
        // Each round asks only for the letters still missing, so rejected bytes cost another round
        // but the text never grows too long.
        for (const unsigned char byte : secureRandomBytes(length - text.size())) {
            if (byte < fairBytes)
                text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

/// Whether every character is an ASCII letter, a digit or one of `marks`.
bool consistsOf(std::string_view text, std::string_view marks) {
    // An empty text passes, which is why the callers test for emptiness themselves.
    return text.find_first_not_of(concat(ALPHANUMERICS, marks)) == std::string_view::npos;
}

// The dot is not among the marks because the split has removed it; "a..b" is refused for the empty
// atom between its dots.
bool isLocalPart(std::string_view text) {
    const auto isAtom = [](const std::string& atom) {
        return !atom.empty() && consistsOf(atom, "!#$%&'*+/=?^_`{|}~-");
    };
    return text.size() <= MAX_LOCAL_PART && std::ranges::all_of(split(text, "."), isAtom);
}

// A bare host name such as "localhost" fails for want of a dot, and "-a.com" for the hyphen at the
// edge of a label.
bool isDomain(std::string_view text) {
    const auto isLabel = [](const std::string& label) {
        return !label.empty() && label.size() <= MAX_LABEL && consistsOf(label, "-") && label.front() != '-' &&
               label.back() != '-';
    };
    return text.size() <= MAX_DOMAIN && contains(text, ".") && std::ranges::all_of(split(text, "."), isLabel);
}

/// These write "2,5" for two and a half, and so cannot group with a comma.
bool writesDecimalComma(std::string_view language) {
    return language == Language::GERMAN || language == Language::SPANISH || language == Language::PORTUGUESE ||
           language == Language::RUSSIAN;
}

}  // namespace

// Works on the finished number text from right to left. For "-12345.5" in English, groupEnd starts
// at 6, the dot; it moves to 3, where the comma goes in, giving "-12,345.5", and stops because 3
// is not above firstDigit + 3.
std::string thousandSeparated(double number) {
    const std::string_view language = LanguageLoader::instance().currentLanguageId();
    const bool decimalComma = writesDecimalComma(language);
    const bool spaced = language == Language::RUSSIAN;
    std::string text = numberText(number);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Without a fraction the search finds nothing, and the minimum turns that into the end of the
    // text.
    std::size_t groupEnd = std::min(text.find_first_not_of(DIGITS, firstDigit), text.size());
    if (decimalComma && groupEnd < text.size() && text[groupEnd] == '.')
        text[groupEnd] = ',';
    const std::string_view separator = spaced ? "\u00A0" : decimalComma ? "." : ",";
    // Inserting from the right leaves the positions still to come unmoved, even though the Russian
    // space takes two bytes. The strict comparison keeps "123" from becoming ",123".
    while (groupEnd > firstDigit + 3) {
        groupEnd -= 3;
        text.insert(groupEnd, separator);
    }
    return text;
}

std::string decimalText(double number) {
    std::string text = numberText(number);
    if (writesDecimalComma(LanguageLoader::instance().currentLanguageId()))
        std::ranges::replace(text, '.', ',');
    return text;
}

// 7 with length 3 gives "007"; a number already longer than `length` is kept whole, not cut.
std::string formatDigits(std::int64_t number, int length) {
    const std::string text = concat(number);
    return std::string(std::max(0, length - static_cast<int>(text.size())), '0') + text;
}

// Sixteen characters suffice, as the largest 64-bit value takes 13 digits in this base. to_chars
// writes no terminator, so the pointer it returns marks the end.
std::string base36(std::int64_t number) {
    std::array<char, 16> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, 36).ptr};
}

std::string getLocalDigits(const TextPiece& digits) {
    const std::string text = concat(digits);
    if (LanguageLoader::instance().currentLanguageId() != Language::FARSI)
        return text;
    std::string local;
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are never ASCII
    // digits, so they are copied as they are.
    for (const char letter : text) {
        if (letter >= '0' && letter <= '9') {
            appendUtf8(local, PERSIAN_ZERO + (letter - '0'));
        } else {
            local += letter;
        }
    }
    return local;
}

std::string getPlainDigits(const TextPiece& digits) {
    std::string text = concat(digits);
    if (LanguageLoader::instance().currentLanguageId() != Language::FARSI || text.empty())
        return text;
    return concat(FIRST_STRONG_ISOLATE, text, END_OF_ISOLATE);
}

// Persian returns before the decimal mark is changed, so a dot in the number stays there.
// Portuguese takes the comma but no space: "2,5%".
std::string formatPercent(const TextPiece& number) {
    const std::string_view language = LanguageLoader::instance().currentLanguageId();
    if (language == Language::FARSI)
        return getLocalDigits(number) + "\u066A";
    std::string text = concat(number);
    if (writesDecimalComma(language))
        std::ranges::replace(text, '.', ',');
    // These set the sign apart by a space that never breaks from the number.
    const bool spaced = language == Language::GERMAN || language == Language::SPANISH || language == Language::RUSSIAN;
    return concat(text, spaced ? "\u00A0%" : "%");
}

std::string nameInSentence(std::string_view name) {
    if (!isRightToLeft() || name.empty())
        return std::string(name);
    return concat(FIRST_STRONG_ISOLATE, name, END_OF_ISOLATE);
}

std::string formatCount(std::string_view key, double count) {
    return formatCount(key, count, thousandSeparated(count));
}

// `count` only chooses the plural form and `countText` is what is shown, so the two must stand for
// the same number.
std::string formatCount(std::string_view key, double count, std::string_view countText) {
    return replaceFirst(TextManager::getPlural(key, count), "###", getLocalDigits(countText));
}

// The count is not grouped: 1200 reads "1200", unlike in formatCount.
std::string formatWesternCount(std::string_view key, int count) {
    return replaceFirst(TextManager::getPlural(key, count), "###", getPlainDigits(count));
}

std::string formatAmount(std::string_view name, double count, std::string_view countText) {
    const std::string counted = concat("count_", name);
    if (TextManager::hasString(counted))
        return formatCount(counted, count, countText);
    // A name without forms would take the wrong one after most numbers ("3 Отмычка"), so the count follows it.
    if (TextManager::hasString(name))
        return concat(TextManager::getString(name), " ×", getLocalDigits(countText));
    // Trimming removes the blank that an empty name would leave at the end.
    return trim(concat(getLocalDigits(countText), " ", name));
}

// The result can be the caller's own view, so the text behind `usual` must outlive it.
std::string_view partSeparator(std::string_view usual) {
    const std::string_view language = LanguageLoader::instance().currentLanguageId();
    return language == Language::ARABIC || language == Language::FARSI ? "\u060C " : usual;
}

// The trimmed copy also supplies the terminating null that strtoll needs and a view may lack.
// "12abc" gives 12, and a value out of range is held at the nearest 64-bit limit.
std::int64_t parseLeadingInteger(std::string_view text) {
    return std::strtoll(trim(text).c_str(), nullptr, 10);
}

// Hours do not roll over into days: 90000 seconds read "25:00:00".
std::string formatSecondsToHHMMSS(int seconds) {
    return formatText("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

// Each unit takes its share and leaves the remainder to the next: 3605 gives "1h 5s". Zero and
// negative durations give "0s".
std::string formatCompactDuration(int seconds) {
    int rest = std::max(0, seconds);
    std::vector<std::string> parts;
    for (const auto& [unit, letter] : {std::pair{DAY, "d"}, {HOUR, "h"}, {MINUTE, "m"}, {1, "s"}}) {
        if (rest >= unit)
            parts.push_back(concat(rest / unit, letter));
        rest %= unit;
    }
    return getLocalDigits(parts.empty() ? "0s" : join(parts, " "));
}

// Dividing by a double keeps the fraction for rounding up: 61 seconds make 2 minutes, and 3601
// make 61, shown as 1 hour and 1 minute. Zero or less still shows 1 minute.
std::string formatMembershipWait(int durationSeconds) {
    const int minutes = std::max(1, ceilToInt(durationSeconds / double{MINUTE}));
    if (minutes < 60)
        return formatCount("clan_wait_minutes", minutes);
    // Each number gives its own part its form, so the whole is made of the two.
    const int hours = minutes / 60;
    const std::string text =
        replaceFirst(TextManager::getString("clan_wait_hours_minutes"), "###", formatCount("count_hours", hours));
    return replaceFirst(text, "@@@", formatCount("clan_wait_minutes", minutes % 60));
}

// Rounds down and drops the rest, so 7199 seconds read as 1 hour. Anything below a minute, zero
// included, falls through to the seconds.
std::string formatSecondsAsText(int durationSeconds) {
    for (const auto& [unit, key] : {std::pair{DAY, "count_days"}, {HOUR, "count_hours"}, {MINUTE, "count_minutes"}}) {
        if (durationSeconds >= unit) {
            const int count = durationSeconds / unit;
            return replaceFirst(TextManager::getPlural(key, count), "###", count);
        }
    }
    return replaceFirst(TextManager::getPlural("count_seconds", durationSeconds), "###", durationSeconds);
}

std::string generateRandomString(int length) {
    return randomText(ALPHANUMERICS, std::max(0, length));
}

std::string generateGuestName() {
    return "Guest-" + randomText(CAPITALS_AND_DIGITS, 9);
}

std::string normalizeEmailAddress(std::string_view text) {
    const std::string address = trim(text);
    const std::vector<std::string> parts = split(address, "@");
    if (parts.size() != 2)
        return address;
    const std::string domain = toLower(parts[1]);
    const bool mistyped = std::ranges::count(MISTYPED_WEBMAIL_DOMAINS, domain) > 0;
    return concat(parts[0], "@", mistyped ? WEBMAIL_DOMAIN : domain);
}

// Judges the corrected address, so "a@gmail" passes; use normalizeEmailAddress on the text as well
// before relying on its domain.
bool validateEmailFormat(std::string_view text) {
    const std::vector<std::string> parts = split(normalizeEmailAddress(text), "@");
    return parts.size() == 2 && isLocalPart(parts[0]) && isDomain(parts[1]);
}

// Nothing is trimmed, so a code with a blank beside it is refused.
bool validateVerificationFormat(std::string_view text) {
    return text.size() == 4 && text.find_first_not_of(DIGITS) == std::string_view::npos;
}

}  // namespace brannoc::StringUtil
