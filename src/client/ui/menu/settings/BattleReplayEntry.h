#pragma once

/// One battle in the list of replays: its result, mode, date and players, with the buttons to watch and to report it.

#include "client/server/replay/ReplayRecord.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;
class TextBox;

class BattleReplayEntry final : public LayoutGroup {
public:
    static constexpr double ENTRY_WIDTH = 700;

    BattleReplayEntry(ReplayRecord record, int viewerID, bool allowsReport);

    int battleId() const { return _record.battleId; }
    Button& watchButton() const { return *_watchButton; }
    /// Null unless reporting is allowed.
    Button* reportButton() const { return _reportButton; }

    void setActionsEnabled(bool enabled);
    void setReportingEnabled(bool enabled);
    void markReported();

private:
    void initialize() override;
    int rosterRows() const;
    void addHeader();
    void addRoster();
    void addName(const ReplayRecord::Player& player, bool isTeamMate, const Rect& area);
    Ref<Button> addButton(const char* name, const char* labelKey, const char* style, const Rect& area);
    void refreshButtons();

    ReplayRecord _record;
    int _viewerID;
    bool _allowsReport;
    Ref<Button> _watchButton;
    Ref<Button> _reportButton;
    bool _actionsEnabled = true;
    bool _reportingEnabled = true;
    bool _isReported = false;
};

}  // namespace brannoc
