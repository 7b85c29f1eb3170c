#pragma once

#include "platform/controls/LayoutGroup.h"
#include "protocol/ClanChat.h"

namespace brannoc {

struct DonationHeadings {
    /// A player's or a card's name, drawn as it is written.
    std::string left;
    std::string right;
    Color leftColor = COLOR_WHITE;
};

/// The card that a donation request asks for, beside a bar of how much has been given.
class ClanDonationProgressCard final : public LayoutGroup {
public:
    ClanDonationProgressCard(const DonationRequest& request, double width, const DonationHeadings& headings);

    /// Empty, under the bar, for the owner's buttons and texts.
    LayoutGroup& actionRow() const { return *_actionRow; }

private:
    Ref<LayoutGroup> _actionRow;
};

}  // namespace brannoc
