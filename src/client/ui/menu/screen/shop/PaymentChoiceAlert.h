#pragma once
/// Asks the player to look over a quote before paying it.

#include "platform/controls/Alert.h"

namespace brannoc {

struct QuotedPack;

/// It raises CONFIRM from its button. Leaving the stage without that is a no.
class PaymentChoiceAlert final : public Alert {
public:
    explicit PaymentChoiceAlert(const QuotedPack& quote);

private:
    void initialize() override;
};

}  // namespace brannoc
