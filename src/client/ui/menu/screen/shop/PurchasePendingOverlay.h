#pragma once
/// Holds the player while a purchase is under way: a dark screen, a spinner, and a button to stop waiting.

#include "platform/display/Sprite.h"

namespace brannoc {

/// It covers the design canvas, raises CLOSE, and stays until its owner disposes it.
class PurchasePendingOverlay final : public Sprite {
public:
    explicit PurchasePendingOverlay(std::string_view messageKey);
};

}  // namespace brannoc
