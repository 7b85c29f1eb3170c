#include "client/server/battle/FuelUpdate.h"

#include "battle/util/BattleReaders.h"
#include "battle/util/ReadByID.h"
#include "protocol/Battle.h"

namespace brannoc {

FuelBaseline FuelBaseline::read(const Value& record) {
    return {.generation = record[KEY_MOVEMENT_GENERATION].optionalInt(),
            .drivingMs = record[KEY_MOVEMENT_DRIVING_MS].optionalNumber(),
            .remainder = record[KEY_FUEL_REMAINDER].optionalNumber(),
            .drainPerSecond = record[KEY_FUEL_DRAIN_PER_SECOND].optionalNumber(),
            .aimingMoveAmount = record[KEY_AIMING_MOVE_AMOUNT].optionalNumber(),
            .aimingMoveRemaining = record[KEY_AIMING_MOVE_REMAINING].optionalNumber(),
            .acceptedSequence = record[KEY_MOVEMENT_ACCEPTED_SEQUENCE].optionalInt(),
            .correctionReason = record[KEY_MOVEMENT_CORRECTION_REASON].asText()};
}

std::optional<battle::ByID<FuelBaseline>> readFuelBaselines(const Value& message) {
    if (!message[KEY_FUEL_BASELINES].isObject())
        return std::nullopt;
    return battle::readByID(message[KEY_FUEL_BASELINES], FuelBaseline::read);
}

FuelUpdate FuelUpdate::read(const Value& message) {
    FuelUpdate update;
    update.fuels = battle::readIntegersByID(message[KEY_CURRENT_FUELS]);
    update.maxFuel = message[KEY_MAX_FUEL].optionalInt();
    update.epoch = message[KEY_MOVEMENT_EPOCH].asInt();
    update.revision = message[KEY_FUEL_REVISION].optionalInt();
    update.acceptedSequence = message[KEY_MOVEMENT_ACCEPTED_SEQUENCE].optionalInt();
    update.own = FuelBaseline::read(message);
    update.baselines = readFuelBaselines(message);
    update.locations = battle::readNumbersByID(message[KEY_PLAYER_LOCATIONS]);
    return update;
}

}  // namespace brannoc
