#pragma once
/// Holds the player while a purchase is under way: a dark screen, a spinner, and a button to stop waiting.

#include "platform/display/Sprite.h"

namespace brannoc {

/// It raises CLOSE, and stays until its owner disposes it. Blocking, it darkens the design canvas and takes every
/// touch; else touches pass it by outside its panel, which stands near the bottom.
class PurchasePendingOverlay final : public Sprite {
public:
    explicit PurchasePendingOverlay(std::string messageKey, bool blocking = true);

    bool blocking() const { return _blocking; }
    const std::string& messageKey() const { return _messageKey; }

private:
    bool _blocking;
    std::string _messageKey;
};

}  // namespace brannoc
