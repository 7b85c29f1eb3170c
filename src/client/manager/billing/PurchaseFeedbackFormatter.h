#pragma once
// Puts a failed purchase into words.

#include <string>

namespace brannoc {

class Value;

namespace PurchaseFeedbackFormatter {

/// The locale key of the reason that a refusal, a purchase or an object with a "reason" gives.
std::string_view reasonKey(const Value& failure);
/// The reason, how the pack was to be paid, and the code to quote to support, a line each.
std::string buildFailureToast(const Value& failure, const Value& pack);

}  // namespace PurchaseFeedbackFormatter

}  // namespace brannoc
