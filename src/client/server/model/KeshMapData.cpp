/*
 * Holds the newest territory map and the player's war decks, and derives the clock, targets and
 * colours from them. Snapshots enter through `setState` and deck answers through
 * `applyDeckResponse`, and both drop news older than what is held. `needsRefresh` compares a push
 * with the held snapshot without changing it. The reading methods work from the snapshot at each
 * call, and those that depend on time use the server's clock that `setState` adjusts.
 */
#include "client/server/model/KeshMapData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

// The pointer leads into the vector itself and lasts only until that vector changes.
template <class Record, class Key, class Member>
const Record* findBy(const std::vector<Record>& records, const Key& key, Member member) {
    const auto found = std::ranges::find(records, key, member);
    return found != records.end() ? &*found : nullptr;
}

// A request id of 0 is never old, and neither is one equal to the newest.
bool isOlder(int requestId, int newest) {
    return requestId != 0 && requestId < newest;
}

}  // namespace

KeshMapData& KeshMapData::instance() {
    return service<KeshMapData>();
}

const KeshMap& keshMap() {
    return KeshMapData::instance();
}

// Compares as text, so length cannot overflow. Without leading zeros the longer number is the
// larger, and equal lengths compare digit by digit: "0099" becomes "99", shorter than "100", which
// gives -1.
int KeshMap::compareDecimal(std::string_view left, std::string_view right) {
    for (std::string_view* digits : {&left, &right})
        digits->remove_prefix(std::min(digits->find_first_not_of('0'), digits->size()));
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left == right ? 0 : left < right ? -1 : 1;
}

void KeshMapData::setState(LadderSnapshot snapshot) {
    const bool hasSeasons = season() && snapshot.season;
    const bool isSameGroup = hasSeasons && group() && snapshot.group && season()->id == snapshot.season->id &&
                             group()->id == snapshot.group->id;
    // A snapshot is stale by its request, by its season, or by its revision. Revisions are
    // compared only within the same season and group; an equal one is accepted.
    if (isOlder(snapshot.requestId, _lastSnapshotRequestId) ||
        (hasSeasons && compareDecimal(snapshot.season->id, season()->id) < 0) ||
        (isSameGroup && compareDecimal(snapshot.group->revision, group()->revision) < 0))
        return;

    // Within the same group, a snapshot that names no sector leaves the player's selection as it
    // is.
    if (!isSameGroup || !snapshot.selectedSectorCode.empty())
        _selectedCode = snapshot.selectedSectorCode;
    _lastSnapshotRequestId = std::max(_lastSnapshotRequestId, snapshot.requestId);
    // Adds the error of the present clock: if it reads 1000 and the snapshot says 1500, the offset
    // grows by 500 and the clock then reads 1500.
    if (snapshot.serverNowMs != 0)
        _clockOffset += snapshot.serverNowMs - serverNowMs();
    // Decks have their own newest request, so a snapshot older than the last deck answer updates
    // the map but not the decks.
    if (snapshot.decks && !isOlder(snapshot.requestId, _lastDeckRequestId)) {
        _decks = *snapshot.decks;
        _deckState = LadderAnswer{.success = true};
    }
    // The move comes last, because the steps above still read both the snapshot and the held
    // state.
    _state = std::move(snapshot);
    _hasState = true;
}

void KeshMapData::mergeResponse(LadderSnapshot snapshot) {
    // A refusal or an answer without a season must not replace the map that is held.
    if (snapshot.success && snapshot.season)
        setState(std::move(snapshot));
}

void KeshMapData::applyDeckResponse(WarDeckAnswer answer) {
    // Snapshots can bring decks too, so both counters matter: after snapshot 7, deck answer 6 is
    // dropped.
    if (isOlder(answer.requestId, std::max(_lastSnapshotRequestId, _lastDeckRequestId)))
        return;
    // A refusal is recorded here as well, while the decks stay as they were. The copy precedes the
    // move of the decks below.
    _deckState = answer;
    _lastDeckRequestId = std::max(_lastDeckRequestId, answer.requestId);
    if (answer.success && answer.decks)
        _decks = std::move(*answer.decks);
}

bool KeshMap::needsRefresh(const LadderUpdate& push) const {
    if (!push.success || !push.refreshRequired)
        return false;
    if (!season() || !group())
        return true;
    // News of an earlier season cannot outdate the held map.
    if (push.seasonId && compareDecimal(*push.seasonId, season()->id) < 0)
        return false;

    const auto textDiffers = [](const std::string& told, std::string_view held) {
        return !told.empty() && told != held;
    };
    const auto flagDiffers = [](std::optional<bool> told, bool held) { return told && *told != held; };
    // Empty texts and absent flags say nothing and are passed over. An absent revision asks for a
    // refresh, since nothing then shows that the map is current.
    return push.seasonId.value_or("") != season()->id || push.groupId != group()->id ||
           textDiffers(push.phase, wireName(season()->phase)) || textDiffers(push.dayKey, season()->dayKey) ||
           flagDiffers(push.windowOpen, season()->windowOpen) ||
           (_state.player && (textDiffers(push.clanId, player().clanId) ||
                              flagDiffers(push.admissionEnabled, player().admissionEnabled))) ||
           !push.revision || compareDecimal(*push.revision, group()->revision) > 0;
}

const MapPlayer& KeshMap::player() const {
    static const MapPlayer NOBODY;
    return _state.player ? *_state.player : NOBODY;
}

const std::vector<MapClan>& KeshMap::clans() const {
    static const std::vector<MapClan> NONE;
    return group() ? group()->clans : NONE;
}

std::string KeshMap::mapIdentity() const {
    return season() && group() ? concat(season()->id, ":", group()->id, ":", player().clanId) : "";
}

double KeshMap::serverNowMs() const {
    return static_cast<double>(uptimeMs()) + _clockOffset;
}

bool KeshMap::warWindowActive() const {
    // One reading of the clock serves all the comparisons. The window includes its start and
    // excludes its end.
    const double now = serverNowMs();
    return season() && season()->state == SeasonState::Active && now < season()->endMs &&
           now >= season()->windowStartMs && now < season()->windowEndMs;
}

int KeshMap::entryMembershipWaitSeconds() const {
    const double left = player().entryMembershipReadyAtMs - serverNowMs();
    // Rounds up, so 1200 ms left gives 2 and the wait shows 0 only when it is over. The minimum is
    // applied before the cast, which a larger double would make undefined.
    return player().hasClan() && left > 0 ? static_cast<int>(std::min<double>(std::ceil(left / 1000), INT_MAX)) : 0;
}

TargetMode KeshMap::targetMode() const {
    return player().comebackLocked ? TargetMode::Home : player().targetMode;
}

bool KeshMap::legal(std::string_view code) const {
    return std::ranges::count(player().legalTargetCodes, code) > 0;
}

bool KeshMap::isPriority(std::string_view code) const {
    return std::ranges::count(player().priorityTargetCodes, code) > 0;
}

std::string KeshMap::targetRefusal(std::string_view code) const {
    if (legal(code))
        return "";
    return std::string(wireName(player().comebackLocked ? LadderRefusal::Comeback : LadderRefusal::TargetInvalid));
}

// A clan's index is one more than the number of clans whose home code sorts before its own: with
// homes A, B and C, the clan of B gets 2. It stays the same when sectors change hands. An unknown
// clan gets 0, as neutral ground does.
int KeshMap::colorIndex(std::string_view clanId) const {
    const MapClan* owner = clanId == MAP_NO_CLAN ? nullptr : clanById(clanId);
    if (!owner)
        return 0;
    return 1 + static_cast<int>(std::ranges::count_if(
                   clans(), [&](const MapClan& clan) { return clan.originalHomeCode < owner->originalHomeCode; }));
}

const MapSector* KeshMap::sectorByCode(std::string_view code) const {
    return findBy(sectors(), code, &MapSector::code);
}

// A clan locked to its comeback targets its home whatever was chosen. Otherwise a manual choice
// counts only while it is still legal.
const MapSector* KeshMap::currentTarget() const {
    if (player().comebackLocked)
        return sectorByCode(player().originalHomeCode);
    const std::string& chosen = player().manualTargetCode;
    return targetMode() == TargetMode::Manual && legal(chosen) ? sectorByCode(chosen) : nullptr;
}

const MapClan* KeshMap::clanById(std::string_view id) const {
    // A player without a clan has an empty id, which must not match any record.
    return id.empty() ? nullptr : findBy(clans(), id, &MapClan::id);
}

const WarDeck* KeshMap::deckByIndex(int index) const {
    return findBy(_decks, index, &WarDeck::deckIndex);
}

}  // namespace brannoc
