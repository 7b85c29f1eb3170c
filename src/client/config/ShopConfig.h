#pragma once

// The shop's configuration as the server last sent it. Its readers share it, and also write into it: the loyalty page,
// and what has sold out since.

#include "platform/core/Value.h"

namespace brannoc {

/// Absent before the first answer.
Value& shopConfig();

/// Both are absent when there is none. A pack is given its page's "pageId" and "state" unless it has its own.
const Value& findShopPage(std::string_view pageId);
/// The same page, to write into; null when there is none.
Value* editShopPage(std::string_view pageId);
Value findShopPackage(std::string_view sku);

/// Until the next configuration.
void markShopPackageSoldOut(std::string_view sku);

}  // namespace brannoc
