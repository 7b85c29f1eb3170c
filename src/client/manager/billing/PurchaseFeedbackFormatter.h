#pragma once
// Puts a failed purchase into words.

#include "protocol/PackListing.h"
#include "protocol/Purchases.h"

#include <string>

namespace brannoc {

namespace PurchaseFeedbackFormatter {

/// The locale key of the failure's trouble.
std::string_view reasonKey(const PurchaseFailure& failure);
/// The reason, how the pack was to be paid, and the code to quote to support, a line each.
std::string buildFailureToast(const PurchaseFailure& failure, const PackListing& pack);

}  // namespace PurchaseFeedbackFormatter

}  // namespace brannoc
