#pragma once

#include <gtest/gtest.h>

#include "localserver/battle/Duels.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {

/// For tests of whole battles between bots.
class BotBalance : public testing::Test, protected Duels {};

}  // namespace brannoc::localserver
