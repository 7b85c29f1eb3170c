/*
 * Builds a turret's scheme by copying the fields of one configuration record, with no check on
 * their ranges.
 */
#include "battle/model/TurretScheme.h"

#include "battle/util/ReadPoint.h"

namespace brannoc::battle {
namespace {

// An image is spread over two fields that share a prefix: "backImage" reads "backImageGraphicName"
// and "backImagePivot".
TurretScheme::Image readImage(const Value& record, std::string_view name) {
    return {record[concat(name, "GraphicName")].asText(), readPoint(record, concat(name, "Pivot"))};
}

}  // namespace

TurretScheme::TurretScheme(const Value& record)
    : id(record["id"].asText()),
      category(record["category"].asText()),
      weaponID(record["weaponID"].asText()),
      level(record["level"].asInt()),
      health(record["health"].asInt()),
      powerFactor(record["powerFactor"].asNumber()),
      groundOffset(record["groundOffset"].asNumber()),
      bodyRadius(record["bodyRadius"].asNumber()),
      cannonLength(record["cannonLength"].asInt()),
      backImage(readImage(record, "backImage")),
      cannonImage(readImage(record, "cannonImage")),
      frontImage(readImage(record, "frontImage")) {}

}  // namespace brannoc::battle
