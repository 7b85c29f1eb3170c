#pragma once

// The search for a match. It announces the battle, asks for bots when nobody comes, shows the versus screen when the
// battle's data arrives, and then asks for the battle scene.
//
// In a coordinated entry the data comes from the scene host instead of the hub, and the only way out is for the
// coordinator to end the attempt.

#include "client/scene/BattleVersusOverlay.h"
#include "client/stage/SearchData.h"

namespace brannoc {

class Button;
class PartyPanel;
class Radar;
class TextBox;
class TipLine;
struct ReadyUserCount;
struct RequestRejection;
struct RoomJoin;

class BattlePreloader final : public BattleVersusOverlay {
public:
    explicit BattlePreloader(MatchSearch search);

    void update() override;
    void resizeViewport() override;
    /// The search ends with the connection; a request for bots must not slip out on the next one, nor a word that the
    /// player is not ready, which would give up the match that the server may have formed as the link broke.
    void suspendForReconnect() override {
        _botWait.cancelAll();
        _shouldAnnounceNotReady = false;
    }

    // A coordinated entry
    bool acceptsBattleEntry(std::string_view mode) const { return !_matchmakingClosed && mode == _search.mode.word(); }
    /// Shows whether the attempt can still be cancelled.
    void updateEntryLock();
    void presentBattleEntry(const std::shared_ptr<BattleData>& data);
    void finishEntryCancellation();

    // How the invitation of a ranked party has fared
    void markRankedPartyPending();
    void makePrepared();
    void handleRankedPartyFailed();

private:
    void onAddedToStage() override;
    void onDispose() override;
    void onPresentationComplete() override;

    bool isChallenge() const;
    bool isKeshMapMode() const;
    bool isCoordinated() const;

    void addViews();
    void showPlayerCount(int count);
    void setBackButtonWaiting(bool waiting);

    void prepareServerRequest();
    void startNormalFlow();
    void announce(bool includeBots) const;
    int getKeshMapDeckIndex() const;
    void startBotSuggestionTimer();
    void onBattleDataFailsafeTimeout();

    void onRoomJoin(const RoomJoin& join);
    void onReadyUserCount(const ReadyUserCount& ready);
    void onRequestRejected(const RequestRejection& rejection);
    void onReceiveBattleData(const std::shared_ptr<BattleData>& data);

    // In BattlePreloaderParty.cpp
    void addRankedPartyMenu();
    void openPartyPanel();
    void closePartyViews();
    void placePartyViews();
    void onTapBack();

    void onTapExit();
    void cleanup();
    void showAlertThenLeave(std::string title, std::string message);
    void gotoMenu();

    MatchSearch _search;
    int _totalPlayers;
    bool _matchmakingClosed = false;
    bool _shouldAnnounceNotReady = true;
    std::shared_ptr<BattleData> _battleData;
    bool _presentsCoordinatedEntry = false;
    /// Owns the timers that lead up to the request for bots, and the one that waits for their battle.
    Owner _botWait;

    /// The tags of the friends who are invited.
    std::vector<std::string> _teamMates;
    /// The server holds the party's invitation until its members answer.
    bool _isPartyPending = false;
    Weak<DisplayObject> _partyMenu;
    Weak<PartyPanel> _partyPanel;

    Ref<Radar> _radar;
    Ref<TextBox> _playersTB;
    Ref<TextBox> _modeNameTB;
    Ref<TipLine> _tipLine;
    Ref<Button> _backButton;
    Ref<DisplayObject> _spinner;
    bool _leavesAfterAlert = false;
};

}  // namespace brannoc
