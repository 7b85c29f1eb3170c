#pragma once

#include "platform/core/Value.h"

/// The wrapper of the analytics extension that takes events. Without the extension every call throws.
namespace brannoc::FirebaseAnalytics {

inline constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.firebase";

bool init(const std::optional<std::string>& optionsJson = {});
void logEvent(std::string_view name, const Value& params = nullptr);
void setUserId(std::string_view id);
void setAnalyticsCollectionEnabled(bool enabled);
void setDefaultEventParameters(const Value& params);

}  // namespace brannoc::FirebaseAnalytics
