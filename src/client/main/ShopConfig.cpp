#include "client/main/ShopConfig.h"

#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

struct HeldShopConfig {
    Value config;
};

}  // namespace

Value& shopConfig() {
    return service<HeldShopConfig>().config;
}

}  // namespace brannoc
