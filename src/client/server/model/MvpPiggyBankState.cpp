/*
 * Both accessors reach the one PiggyBankData service, so readers see what its writer last set.
 */
#include "client/server/model/MvpPiggyBankState.h"
#include "client/server/model/PlayerPiggyBank.h"

#include "platform/core/Runtime.h"

namespace brannoc {

PiggyBankData& PiggyBankData::instance() {
    return service<PiggyBankData>();
}

const std::optional<MvpPiggyBankState>& PlayerPiggyBank::state() {
    return PiggyBankData::instance().state();
}

}  // namespace brannoc
