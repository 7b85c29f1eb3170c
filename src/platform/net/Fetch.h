#pragma once

// HTTP(S) downloads that end with their owner.

#include "platform/core/Owner.h"
#include "platform/net/Http.h"

namespace brannoc {

using FetchDone = std::function<void(HttpResult& result)>;
using FetchProgress = std::function<void(std::size_t bytesReceived)>;

/// `onDone` runs once, on a later turn of the loop, unless the handle is cancelled or the owner ends first.
BindingHandle fetch(Owner& owner, const HttpRequest& request, FetchDone onDone, FetchProgress onProgress = {});

}  // namespace brannoc
