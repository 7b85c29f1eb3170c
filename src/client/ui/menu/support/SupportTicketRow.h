#pragma once

#include "platform/controls/Button.h"

namespace brannoc {

struct SupportTicket;

/// A ticket in the support screen's list: its reference, its latest words and its status.
class SupportTicketRow final : public Button {
public:
    SupportTicketRow(const SupportTicket& ticket, double rowWidth);
};

}  // namespace brannoc
