/*
 * Holds the newest ladder snapshot with its war decks and answers questions about them. Snapshots
 * enter through setState, directly or by way of mergeResponse, and decks also through
 * applyDeckResponse; request ids, season ids and group revisions decide whether an arrival is
 * outdated and dropped. The queries only read, and give empty or neutral results while the season,
 * group or player is absent. Time checks use a server clock made of the uptime and an offset that
 * snapshots correct.
 */
#include "client/manager/map/KeshMapData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

// The result points into the vector, so it lasts only until those records are replaced.
template <class Record, class Key, class Member>
const Record* findBy(const std::vector<Record>& records, const Key& key, Member member) {
    const auto found = std::ranges::find(records, key, member);
    return found != records.end() ? &*found : nullptr;
}

// An id of 0 marks an unnumbered answer, which is never outdated. An equal id passes as well.
bool isOlder(int requestId, int newest) {
    return requestId != 0 && requestId < newest;
}

}  // namespace

KeshMapData& KeshMapData::instance() {
    return service<KeshMapData>();
}

// Compares numbers as text, so no length can overflow. Without leading zeros the longer one is
// larger: "007" becomes "7" and is below "12" by length alone. Equal lengths compare by character.
int KeshMapData::compareDecimal(std::string_view left, std::string_view right) {
    // Text of zeros alone finds no other digit, and min then strips all of it, so "0" equals "".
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
    // Outdated means an older request, an earlier season, or a lower revision within the same
    // group. An equal revision is taken.
    if (isOlder(snapshot.requestId, _lastSnapshotRequestId) ||
        (hasSeasons && compareDecimal(snapshot.season->id, season()->id) < 0) ||
        (isSameGroup && compareDecimal(snapshot.group->revision, group()->revision) < 0))
        return;

    // Within the same group an empty selection keeps the held one; in a new group even an empty
    // one replaces it.
    if (!isSameGroup || !snapshot.selectedSectorCode.empty())
        _selectedCode = snapshot.selectedSectorCode;
    // An unnumbered snapshot must not lower the mark.
    _lastSnapshotRequestId = std::max(_lastSnapshotRequestId, snapshot.requestId);
    // The clock already contains the offset, so only the error is added: at uptime 1000 and offset
    // 500 it reads 1500, and a snapshot saying 1800 makes the offset 800.
    if (snapshot.serverNowMs != 0)
        _clockOffset += snapshot.serverNowMs - serverNowMs();
    // A snapshot may be new enough itself and still carry decks older than the last deck answer.
    if (snapshot.decks && !isOlder(snapshot.requestId, _lastDeckRequestId)) {
        _decks = *snapshot.decks;
        _deckState = LadderAnswer{true, "", 0};
    }
    _state = std::move(snapshot);
    _hasState = true;
}

void KeshMapData::mergeResponse(LadderSnapshot snapshot) {
    if (snapshot.success && snapshot.season)
        setState(std::move(snapshot));
}

void KeshMapData::applyDeckResponse(WarDeckAnswer answer) {
    if (isOlder(answer.requestId, std::max(_lastSnapshotRequestId, _lastDeckRequestId)))
        return;
    // A refusal is recorded too, while the decks held so far stay.
    _deckState = answer;
    _lastDeckRequestId = std::max(_lastDeckRequestId, answer.requestId);
    if (answer.success && answer.decks)
        _decks = std::move(*answer.decks);
}

bool KeshMapData::needsRefresh(const Value& push) const {
    if (!push["success"].asBool() || !push["refreshRequired"].asBool())
        return false;
    // With nothing to compare against, a refresh is the only way to get a state.
    if (!season() || !group())
        return true;
    if (push["seasonId"].hasValue() && compareDecimal(push["seasonId"].asText(), season()->id) < 0)
        return false;

    // A text that the push leaves empty counts as unchanged.
    const auto textDiffers = [&](std::string_view key, const std::string& held) {
        return !push[key].asText().empty() && push[key].asText() != held;
    };
    const auto flagDiffers = [&](std::string_view key, bool held) {
        return push.has(key) && push[key].asBool() != held;
    };
    // A push without a revision always asks for a refresh. With one, held revision 12 is refreshed
    // by 13 but not by another 12, unless something else differs.
    return push["seasonId"].asText() != season()->id || push["groupId"].asText() != group()->id ||
           textDiffers("phase", phase()) || textDiffers("dayKey", season()->dayKey) ||
           flagDiffers("windowOpen", season()->windowOpen) ||
           (_state.player &&
            (textDiffers("clanId", player().clanId) || flagDiffers("admissionEnabled", player().admissionEnabled))) ||
           !push["revision"].hasValue() || compareDecimal(push["revision"].asText(), group()->revision) > 0;
}

const MapPlayer& KeshMapData::player() const {
    static const MapPlayer NOBODY;
    return _state.player ? *_state.player : NOBODY;
}

const std::vector<MapClan>& KeshMapData::clans() const {
    static const std::vector<MapClan> NONE;
    return group() ? group()->clans : NONE;
}

std::string KeshMapData::mapIdentity() const {
    return season() && group() ? concat(season()->id, ":", group()->id, ":", player().clanId) : "";
}

double KeshMapData::serverNowMs() const {
    return static_cast<double>(uptimeMs()) + _clockOffset;
}

bool KeshMapData::warWindowActive() const {
    const double now = serverNowMs();
    return season() && season()->state == "active" && now < season()->endMs && now >= season()->windowStartMs &&
           now < season()->windowEndMs;
}

// Rounds up, so 1200 ms left gives 2 seconds. The limit is applied before the cast, which a larger
// double would overflow.
int KeshMapData::entryMembershipWaitSeconds() const {
    const double left = player().entryMembershipReadyAtMs - serverNowMs();
    return player().hasClan() && left > 0 ? static_cast<int>(std::min<double>(std::ceil(left / 1000), INT_MAX)) : 0;
}

std::string_view KeshMapData::targetMode() const {
    if (player().comebackLocked)
        return TARGET_MODE_HOME;
    return player().targetMode == TARGET_MODE_MANUAL ? TARGET_MODE_MANUAL : TARGET_MODE_AUTO;
}

bool KeshMapData::legal(std::string_view code) const {
    return std::ranges::count(player().legalTargetCodes, code) > 0;
}

bool KeshMapData::isPriority(std::string_view code) const {
    return std::ranges::count(player().priorityTargetCodes, code) > 0;
}

std::string KeshMapData::targetRefusal(std::string_view code) const {
    return legal(code) ? "" : player().comebackLocked ? "kesh_map_ladder_comeback" : "kesh_map_target_invalid";
}

// 0 stands for no known owner. Others are ranked by home code: among B, D and F, the owner of D
// gets 1 + 1 = 2.
int KeshMapData::colorIndex(std::string_view clanId) const {
    const MapClan* owner = clanId == "0" ? nullptr : clanById(clanId);
    if (!owner)
        return 0;
    return 1 + static_cast<int>(std::ranges::count_if(
                   clans(), [&](const MapClan& clan) { return clan.originalHomeCode < owner->originalHomeCode; }));
}

const MapSector* KeshMapData::sectorByCode(std::string_view code) const {
    return findBy(sectors(), code, &MapSector::code);
}

// Null in automatic mode, and also when the manual choice is no longer legal.
const MapSector* KeshMapData::currentTarget() const {
    if (player().comebackLocked)
        return sectorByCode(player().originalHomeCode);
    const std::string& chosen = player().manualTargetCode;
    return targetMode() == TARGET_MODE_MANUAL && legal(chosen) ? sectorByCode(chosen) : nullptr;
}

const MapClan* KeshMapData::clanById(std::string_view id) const {
    return id.empty() ? nullptr : findBy(clans(), id, &MapClan::id);
}

const WarDeck* KeshMapData::deckByIndex(int index) const {
    return findBy(_decks, index, &WarDeck::deckIndex);
}

}  // namespace brannoc
