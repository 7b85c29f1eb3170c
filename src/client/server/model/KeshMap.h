#pragma once

// The territory map as the rest of the game reads it: the newest snapshot, the player's war decks, and the server's
// clock. `KeshMapData.h` is its writer's.

#include "protocol/Ladder.h"

namespace brannoc {

/// `KeshMapTraffic` writes it, each answer before it raises the answer's event. Pointers into it last until the next
/// answer.
class KeshMap {
public:
    /// -1, 0 or 1, for whole numbers of any length. An empty text is 0.
    static int compareDecimal(std::string_view left, std::string_view right);

    /// Whether a push tells of something that the snapshot lacks.
    bool needsRefresh(const LadderUpdate& push) const;

    bool hasState() const { return _hasState; }
    /// Empty when nothing or a refusal is held.
    const LadderSnapshot& state() const { return _state; }
    const std::optional<MapSeason>& season() const { return _state.season; }
    const std::optional<MapGroup>& group() const { return _state.group; }
    /// One without a clan or rights, when the snapshot has none.
    const MapPlayer& player() const;
    const std::vector<MapClan>& clans() const;
    const std::vector<MapSector>& sectors() const { return _state.sectors; }
    std::optional<SeasonPhase> phase() const { return season() ? std::optional(season()->phase) : std::nullopt; }
    /// Changes with the season, the group and the clan; empty without a board.
    std::string mapIdentity() const;

    const std::vector<WarDeck>& decks() const { return _decks; }
    /// How the last news of the decks went.
    const std::optional<LadderAnswer>& deckState() const { return _deckState; }

    double serverNowMs() const;
    bool warWindowActive() const;
    int entryMembershipWaitHours() const { return _state.entryMembershipWaitHours; }
    int entryMembershipWaitSeconds() const;
    bool canBattle() const { return player().canBattle && entryMembershipWaitSeconds() == 0 && warWindowActive(); }

    /// `Home` while the clan must win back its home.
    TargetMode targetMode() const;
    bool legal(std::string_view code) const;
    bool isPriority(std::string_view code) const;
    /// The locale key of why a sector cannot be targeted; empty when it can.
    std::string targetRefusal(std::string_view code) const;
    /// 0 for neutral ground, and from 1 for the clans in the order of their homes.
    int colorIndex(std::string_view clanId) const;

    // Each is null when there is none.
    const MapSector* sectorByCode(std::string_view code) const;
    const MapSector* selectedSector() const { return sectorByCode(_selectedCode); }
    const MapSector* currentTarget() const;
    const MapClan* clanById(std::string_view id) const;
    const MapClan* ownClan() const { return clanById(player().clanId); }
    const WarDeck* deckByIndex(int index) const;

protected:
    LadderSnapshot _state;
    bool _hasState = false;
    std::string _selectedCode;
    std::optional<LadderAnswer> _deckState;
    std::vector<WarDeck> _decks;
    double _clockOffset = 0;
    int _lastSnapshotRequestId = 0;
    int _lastDeckRequestId = 0;
};

/// The one map of the game.
const KeshMap& keshMap();

}  // namespace brannoc
