#include "client/server/model/MvpPiggyBankState.h"

#include "platform/core/Runtime.h"

namespace brannoc {

PiggyBankData& PiggyBankData::instance() {
    return service<PiggyBankData>();
}

}  // namespace brannoc
