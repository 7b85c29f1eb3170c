#pragma once

/// The service that validates the changed controls on the stage before each picture, outermost first.

#include <vector>

#include "platform/core/Object.h"

namespace brannoc {

class Control;

class ValidationQueue : private Owner {
public:
    ValidationQueue();

    void add(Control& control);

private:
    void flush();

    std::vector<Weak<Control>> _waiting;
};

}  // namespace brannoc
