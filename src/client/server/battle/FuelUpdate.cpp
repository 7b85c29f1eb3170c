/*
 * Regroups a fuel state by player id for the battle, with locations supplied by the caller.
 */
#include "client/server/battle/FuelUpdate.h"

#include "battle/util/ReadByID.h"

namespace brannoc {

FuelUpdate FuelUpdate::of(FuelState state, battle::ByID<double> locations) {
    // Initialisers run in the order written, so acceptedSequence is read before `own` is moved
    // away.
    FuelUpdate update{.fuels = battle::byID(std::move(state.fuels)),
                      .maxFuel = state.maxFuel,
                      .epoch = state.epoch,
                      .revision = state.revision,
                      .acceptedSequence = state.own.acceptedSequence,
                      .own = std::move(state.own),
                      .locations = std::move(locations)};
    if (state.baselines)
        update.baselines = battle::byID(std::move(*state.baselines));
    return update;
}

}  // namespace brannoc
