#include "client/server/battle/FuelUpdate.h"

#include "battle/util/ReadByID.h"
#include "protocol/WorldState.h"

namespace brannoc {

std::optional<battle::ByID<FuelBaseline>> readFuelBaselines(const Value& message) {
    std::optional<RecordsById<FuelBaseline>> baselines = readFuelState(message).baselines;
    return baselines ? std::optional(battle::byID(std::move(*baselines))) : std::nullopt;
}

FuelUpdate FuelUpdate::read(const Value& message) {
    return read(readFuelState(message), message);
}

FuelUpdate FuelUpdate::read(FuelState state, const Value& message) {
    FuelUpdate update{.fuels = battle::byID(std::move(state.fuels)),
                      .maxFuel = state.maxFuel,
                      .epoch = state.epoch,
                      .revision = state.revision,
                      .own = readFuelBaseline(message),
                      .locations = battle::byID(readTankLocations(message))};
    update.acceptedSequence = update.own.acceptedSequence;
    if (state.baselines)
        update.baselines = battle::byID(std::move(*state.baselines));
    return update;
}

}  // namespace brannoc
