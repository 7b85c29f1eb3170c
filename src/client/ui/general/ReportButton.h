#pragma once

/// Reports a player's name, after asking.

#include "client/manager/UsernameModerationManager.h"
#include "platform/controls/Button.h"

namespace brannoc {

class Callout;

/// It hides while reports are forbidden, and disposes itself once its player is reported.
class ReportButton final : public Button {
public:
    static constexpr double SIZE = 50;

    explicit ReportButton(ReportTarget target) : _target(std::move(target)) {}

private:
    void initialize() override;
    void refresh();
    void ask();

    ReportTarget _target;
    Weak<Callout> _question;
};

}  // namespace brannoc
