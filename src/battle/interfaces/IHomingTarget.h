#pragma once

#include <memory>

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

/// Something that a homing bullet can chase: a tank, a turret or another bullet. The chaser holds it weakly.
class IHomingTarget : public std::enable_shared_from_this<IHomingTarget> {
public:
    virtual ~IHomingTarget() = default;

    /// The point to steer toward. A vanished tank's stays where it was last seen.
    virtual FieldPoint home() const = 0;
    virtual bool isDestroyed() const = 0;
    virtual int teamID() const = 0;
};

}  // namespace brannoc::battle
