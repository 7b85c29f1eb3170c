#include "client/server/model/MvpPiggyBankState.h"

#include "platform/core/Runtime.h"
#include "platform/net/TypedObject.h"

namespace brannoc {

PiggyBankData& PiggyBankData::instance() {
    return service<PiggyBankData>();
}

std::optional<MvpPiggyBankState> readPiggyBank(const TypedObject& params) {
    return readPiggyBankState(params[KEY_MVP_PIGGY_BANK].toValue());
}

}  // namespace brannoc
