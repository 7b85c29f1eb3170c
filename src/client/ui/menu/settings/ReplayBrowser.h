#pragma once

/// The settings screen's way to the replays: the list of recent battles, the prompt for an id, the download that leads
/// to the battle scene, and a test account's report of a battle that went wrong.

#include "platform/display/Sprite.h"

namespace brannoc {

class Alert;
class BattleReplayEntry;
class Button;
class ReplayIdPrompt;
struct DiagnosticReportResult;
struct ReplayData;
struct ReplayList;
struct ReplayRecord;
struct RequestRejection;

class ReplayBrowser final : public Object {
public:
    /// The change of scene bubbles from `screen`.
    explicit ReplayBrowser(Sprite& screen) : _screen(screen) {}

    Ref<Button> makeListButton();
    Ref<Button> makeByIdButton();

private:
    void initialize() override;
    void onDispose() override;

    void onTapReplayList();
    void onReceiveReplayList(const ReplayList& list);
    void showReplayListPopup(const std::vector<ReplayRecord>& battles);
    Ref<BattleReplayEntry> makeEntry(const ReplayRecord& record);
    void setListLoading(bool loading);
    std::vector<BattleReplayEntry*> shownEntries() const;

    void showIdPrompt();
    void requestReplay(int battleId);
    void onReceiveReplayData(const std::shared_ptr<ReplayData>& replay);
    void setReplayLoading(bool loading);
    void onRequestRejected(const RequestRejection& rejection);
    void onDisconnect();

    void askToReport(int battleId);
    void sendReport(int battleId, const std::string& path);
    void onReportResult(const DiagnosticReportResult& result);

    Sprite& _screen;
    Ref<Button> _listButton;
    Ref<Button> _byIdButton;
    Weak<DisplayObject> _listPopUp;
    std::vector<Weak<BattleReplayEntry>> _entries;
    Weak<ReplayIdPrompt> _idPrompt;
    Weak<Alert> _reportAlert;

    bool _isListLoading = false;
    bool _isReplayLoading = false;
    // Both are 0 for none.
    int _pendingReplayBattleId = 0;
    int _reportedBattleId = 0;
};

}  // namespace brannoc
