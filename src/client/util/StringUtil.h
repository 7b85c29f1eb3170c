#pragma once

// How amounts, durations and addresses read, the same on every screen. Digits are ASCII unless said otherwise.

#include "platform/core/Text.h"

namespace brannoc::StringUtil {

/// Grouped in threes as the language writes it: "-12,345.5"; "-12.345,5" in German, Spanish and Portuguese, where a
/// comma would read as the decimal mark; "-12 345,5" in Russian, with a space that never breaks. Arabic and Persian
/// write the English form, which a Persian screen draws with its own separators.
std::string thousandSeparated(double number);
/// Ungrouped, with the language's decimal mark: "2.5", "2,5" in German.
std::string decimalText(double number);
/// With zeros in front, to at least `length` characters.
std::string formatDigits(std::int64_t number, int length);
/// In lower case, for request tokens. The number must not be negative.
std::string base36(std::int64_t number);
/// A text or a number, with Persian digits when the language is Persian.
std::string getLocalDigits(const TextPiece& digits);
/// A text or a number that a screen draws in ASCII digits in every language, also within a Persian sentence: in
/// Persian it is isolated as a name is, which keeps the digits it is written in. Other languages take it unchanged.
std::string getPlainDigits(const TextPiece& digits);
/// A percentage as the language writes it: "30%", "30 %" in German, Spanish and Russian, "۳۰٪" in Persian.
std::string formatPercent(const TextPiece& number);
/// A name put into a sentence, which keeps the digits its owner wrote: in Persian and Arabic it is isolated in the
/// direction of its first letter, which the layout draws as it is written, and so a Latin name leaves the numbers after
/// it in the sentence's order. Other languages take it unchanged.
std::string nameInSentence(std::string_view name);
/// The counted text `key` in the form that `count` takes, with "###" replaced by the count, thousands separated
/// and in local digits: "1 coin", "5 монет". The count may be given as text too, to keep its own writing.
std::string formatCount(std::string_view key, double count);
std::string formatCount(std::string_view key, double count, std::string_view countText);
/// The counted text `key` with the count in ASCII digits in every language, Persian too (`getPlainDigits`).
std::string formatWesternCount(std::string_view key, int count);
/// So many of the thing `name` (a text key such as "coin"): its counted text "count_<name>" when it has one ("5
/// монет"), else the text of the name and the count after a "×" ("Master key ×3"), or, for a name without a text such
/// as a currency's code, the count, a blank and the name ("4.99 USD").
std::string formatAmount(std::string_view name, double count, std::string_view countText);
/// Between the parts of a line: "Week 1 · Win 3 battles". Arabic and Persian write zero as a dot, which a middle dot
/// would read as, so these languages take their comma: "هفتهٔ ۱، ۳ نبرد را ببر". Other languages take `usual`.
std::string_view partSeparator(std::string_view usual = " \u00B7 ");
/// The integer that the text begins with, after white space; 0 when there is none.
std::int64_t parseLeadingInteger(std::string_view text);

/// "01:02:05"
std::string formatSecondsToHHMMSS(int seconds);
/// "1d 2h 3m 4s" without the units that are zero, in local digits.
std::string formatCompactDuration(int seconds);
/// Whole minutes, rounded up, or hours and minutes; localised.
std::string formatMembershipWait(int durationSeconds);
/// The largest unit that is not zero, with its word in the form of its number: "3 h", "3 ساعات". ASCII digits.
std::string formatSecondsAsText(int durationSeconds);

/// Letters and digits, fit for a password.
std::string generateRandomString(int length = 10);
std::string generateGuestName();

/// Trimmed, with the domain in lower case and its common typos corrected.
std::string normalizeEmailAddress(std::string_view text);
bool validateEmailFormat(std::string_view text);
/// Exactly four ASCII digits.
bool validateVerificationFormat(std::string_view text);

}  // namespace brannoc::StringUtil
