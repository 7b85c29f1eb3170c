/*
 * Converts ladder requests, answers, seasons, decks, battle impacts and live updates between C++
 * structs and Value documents, and packs such documents as JSON text under one payload key of a
 * TypedObject. Outgoing answers are stamped with format and version by ladderPayloadFields;
 * incoming ones pass through readLadderPayload, which checks that stamp and settles success and
 * reason before a struct reader sees the record. The struct readers taking a Value do no version
 * check of their own, so the unpacking has to come first. War decks differ: their contents travel
 * as typed fields beside the payload, which supplies just the stamp and the request id. The
 * functions share no mutable state.
 */
#include "protocol/Ladder.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Chests.h"
#include "protocol/MapContributions.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

#include <algorithm>
#include <cctype>

namespace brannoc {
namespace {

// Any 18-digit number fits in a signed 64-bit integer, whose maximum has 19 digits, so std::stoll
// in ladderIdValue cannot overflow.
constexpr std::size_t LONGEST_NUMBER_ID = 18;

std::pair<std::string, std::string> readWindow(const Value& window) {
    return {window[WINDOW_START].asText(), window[WINDOW_END].asText()};
}

// A cleared flag becomes an empty Value, not an explicit false. Use it where the document should
// distinguish a raised flag from one with nothing to report.
Value flagIfSet(bool set) {
    return set ? Value(true) : Value();
}

// Builds the inner document for one impact. The format and version are absent here because
// keshMapImpactsFields passes the result through ladderPayloadFields, which adds them.
Value impactDocument(const KeshMapImpact& impact) {
    const Value phase = impact.phase ? Value(wireName(*impact.phase)) : Value();
    const Value resolution = impact.resolution ? Value(wireName(*impact.resolution)) : Value();
    Value document = Value::object();
    // Success is written just for failures. readLadderPayload takes a missing success as true, so
    // changing that default would turn successful impacts into failed ones.
    if (!impact.success)
        document.set(LADDER_SUCCESS, false);
    // The score is a number whenever the impact succeeded, even at zero, or when it is nonzero.
    // Success with 0 gives 0, failure with 5 gives 5, and failure with 0 gives an empty Value.
    document.set(LADDER_REASON_CODE, textUnlessEmpty(impact.reasonCode))
        .set(IMPACT_PENDING, flagIfSet(impact.pending))
        .set(IMPACT_EARNED_SCORE, impact.success || impact.scoreAdded != 0 ? Value(impact.scoreAdded) : Value())
        .set(IMPACT_ADMITTED_TARGET, textUnlessEmpty(impact.admittedTargetCode));
    // The two branches set the same phase, resolution and captured keys in a different order. They
    // also differ in content: once a target is resolved, captured is written as a definite true or
    // false, while without one a false becomes an empty Value.
    if (impact.resolvedTargetCode.empty()) {
        document.set(IMPACT_RESOLUTION, resolution)
            .set(IMPACT_PHASE, phase)
            .set(IMPACT_CAPTURED, flagIfSet(impact.captured));
    } else {
        document.set(IMPACT_RESOLVED_TARGET, impact.resolvedTargetCode)
            .set(IMPACT_PHASE, phase)
            .set(IMPACT_CAPTURED, impact.captured)
            .set(IMPACT_RESOLUTION, resolution);
    }
    // The player id is set unconditionally because readKeshMapImpacts drops records that lack it.
    document.set(IMPACT_DUPLICATE, flagIfSet(impact.duplicate))
        .set(IMPACT_USER_ID, impact.playerId)
        .set(IMPACT_TOKEN, impact.reservationToken);
    return document;
}

}  // namespace

// Turns an id into a number only if the number would print back as the same text. "42" becomes 42
// and "0" becomes 0, but "007" stays text since its zeros would be lost, as do "-5", an empty id
// and anything longer than 18 digits.
Value ladderIdValue(const std::string& id) {
    // The length and emptiness tests come first, so front() is never called on an empty string.
    // The lambda takes unsigned char because std::isdigit is undefined for negative char values.
    const bool number = !id.empty() && id.size() <= LONGEST_NUMBER_ID && (id == "0" || id.front() != '0') &&
                        std::ranges::all_of(id, [](unsigned char digit) { return std::isdigit(digit) != 0; });
    return number ? Value(std::stoll(id)) : Value(id);
}

Value ladderSearchDocument() {
    return Value::object({{KEY_LADDER_FORMAT, LADDER_FORMAT}, {KEY_LADDER_PROTOCOL_VERSION, LADDER_PROTOCOL_VERSION}});
}

// Writes the shared fields for any request, but a specific field only for the request name that
// uses it. A name matching no branch still yields a usable document with format, version, request,
// season and group ids. A new request with its own parameters needs a branch here and a matching
// read in readLadderRequest.
Value ladderRequestDocument(std::string_view request, const LadderRequest& asked) {
    Value document =
        Value::object({{KEY_LADDER_FORMAT, asked.format}, {KEY_LADDER_PROTOCOL_VERSION, asked.protocolVersion}});
    if (request == REQ_KESH_MAP_SET_TARGET_MODE) {
        document.set(KEY_LADDER_TARGET_MODE, wireName(asked.targetMode));
    } else if (request == REQ_KESH_MAP_SET_MANUAL_TARGET || request == REQ_KESH_MAP_SET_PRIORITY_TARGET) {
        document.set(KEY_LADDER_SECTOR_CODE, asked.sectorCode);
    } else if (request == REQ_KESH_MAP_SAVE_DECK) {
        document.set(KEY_LADDER_DECK_INDEX, asked.deckIndex)
            .set(KEY_LADDER_DECK_NAME, asked.deckName)
            .set(KEY_LADDER_DECK_SLOTS, asked.slots);
    } else if (request == REQ_KESH_MAP_CLAIM_REWARD) {
        document.set(KEY_LADDER_REWARD_ID, asked.rewardId);
    } else if (request == REQ_KESH_MAP_LEADERBOARDS) {
        document.set(KEY_LADDER_SCOPE, wireName(asked.scope));
    }
    return document.set(KEY_LADDER_REQUEST_ID, asked.requestId)
        .set(KEY_LADDER_SEASON_ID, asked.seasonId)
        .set(KEY_LADDER_GROUP_ID, asked.groupId);
}

// The request name is not known here, so the fields of every request kind are read, and those the
// sender left out take their fallback. Target mode is Manual only when the document says so;
// anything missing or unrecognised becomes Auto. An unreadable scope becomes Group.
LadderRequest readLadderRequest(const Value& document) {
    return {.format = document[KEY_LADDER_FORMAT].asText(),
            .protocolVersion = document[KEY_LADDER_PROTOCOL_VERSION].asInt(),
            .requestId = document[KEY_LADDER_REQUEST_ID].asInt(),
            .seasonId = document[KEY_LADDER_SEASON_ID].asText(),
            .groupId = document[KEY_LADDER_GROUP_ID].asText(),
            .targetMode = readWireName<TargetMode>(document[KEY_LADDER_TARGET_MODE]) == TargetMode::Manual
                              ? TargetMode::Manual
                              : TargetMode::Auto,
            .sectorCode = document[KEY_LADDER_SECTOR_CODE].asText(),
            .deckIndex = document[KEY_LADDER_DECK_INDEX].asInt(),
            .deckName = document[KEY_LADDER_DECK_NAME].asText(),
            .slots = document[KEY_LADDER_DECK_SLOTS].asTexts(),
            .rewardId = document[KEY_LADDER_REWARD_ID].asText(),
            .scope = readWireName<LadderScope>(document[KEY_LADDER_SCOPE]).value_or(LadderScope::Group)};
}

// The whole document travels as one JSON string under a single key, which readLadderRequestFields
// unpacks. The version is the one held in the request, not the constant that answers are stamped
// with.
TypedObject ladderRequestFields(std::string_view request, const LadderRequest& asked) {
    return {{KEY_KESH_MAP_LADDER_PAYLOAD, toJson(ladderRequestDocument(request, asked))}};
}

LadderRequest readLadderRequestFields(const TypedObject& params) {
    return readLadderRequest(params.getJson(KEY_KESH_MAP_LADDER_PAYLOAD));
}

// Carries the request id back so that readLadderAnswer can recover it and the asker can pair the
// answer with its request.
Value ladderEchoDocument(const LadderRequest& asked) {
    return Value::object({{KEY_LADDER_REQUEST_ID, asked.requestId}});
}

// Takes the document by value, so stamping it leaves the caller's object alone. Without both
// stamps readLadderPayload would replace the document with a refusal.
TypedObject ladderPayloadFields(Value document) {
    document.set(KEY_LADDER_FORMAT, LADDER_FORMAT).set(KEY_LADDER_PROTOCOL_VERSION, LADDER_PROTOCOL_VERSION);
    return {{KEY_KESH_MAP_LADDER_PAYLOAD, toJson(document)}};
}

// Unpacks and checks an answer. If format or version differs, the parsed content is discarded and
// a record with just a failed success and the UpdateRequired reason is returned, so callers handle
// a mismatch like any other refusal.
Value readLadderPayload(const Value& answer) {
    Value document = tryParseJson(answer[KEY_KESH_MAP_LADDER_PAYLOAD].asText());
    if (document[KEY_LADDER_FORMAT].asText() != LADDER_FORMAT ||
        document[KEY_LADDER_PROTOCOL_VERSION].asInt() != LADDER_PROTOCOL_VERSION)
        return Value::object({{LADDER_SUCCESS, false}, {LADDER_REASON_CODE, wireName(LadderRefusal::UpdateRequired)}});

    // The outer success wins, then the one inside the payload, then true. With no outer flag and
    // false inside, the result is false; with neither present, it is true. After this the record
    // always has a success entry.
    document.set(LADDER_SUCCESS, answer[KEY_SUCCESS].boolOr(document[LADDER_SUCCESS].boolOr(true)));
    // An outer reason replaces the inner one, but its absence must not erase a reason that the
    // payload brought along.
    if (answer.has(KEY_REASON_CODE))
        document.set(LADDER_REASON_CODE, answer[KEY_REASON_CODE]);
    return document;
}

// Meant for a record returned by readLadderPayload: an accepted document still has its format key,
// while the substituted refusal has none.
bool isLadderDocument(const Value& record) {
    return record.has(KEY_LADDER_FORMAT);
}

// Each impact gets its own stamped payload, so the reader checks every entry separately.
TypedObject keshMapImpactsFields(const std::vector<KeshMapImpact>& impacts) {
    TypedArray answers;
    for (const KeshMapImpact& impact : impacts)
        answers.emplace_back(ladderPayloadFields(impactDocument(impact)));
    return {{KEY_KESH_MAP_BATTLE_RESULTS, std::move(answers)}};
}

std::vector<KeshMapImpact> readKeshMapImpacts(const Value& holder) {
    std::vector<KeshMapImpact> impacts;
    for (const Value& answer : holder[KEY_KESH_MAP_BATTLE_RESULTS].items()) {
        const Value record = readLadderPayload(answer);
        // This also skips the refusal record that readLadderPayload substitutes on a mismatch, so
        // one unreadable entry doesn't cost the others. The result can therefore be shorter than
        // the list received; match impacts by player id or token, not by position.
        if (!record.has(IMPACT_USER_ID))
            continue;
        impacts.push_back({.playerId = record[IMPACT_USER_ID].asInt(),
                           .scoreAdded = record[IMPACT_EARNED_SCORE].asInt(),
                           .admittedTargetCode = record[IMPACT_ADMITTED_TARGET].asText(),
                           .resolvedTargetCode = record[IMPACT_RESOLVED_TARGET].asText(),
                           .reservationToken = record[IMPACT_TOKEN].asText(),
                           .reasonCode = record[LADDER_REASON_CODE].asText(),
                           .phase = readWireName<SeasonPhase>(record[IMPACT_PHASE]),
                           .resolution = readWireName<ImpactResolution>(record[IMPACT_RESOLUTION]),
                           .success = record[LADDER_SUCCESS].asBool(),
                           .pending = record[IMPACT_PENDING].asBool(),
                           .duplicate = record[IMPACT_DUPLICATE].asBool(),
                           .captured = record[IMPACT_CAPTURED].asBool()});
    }
    return impacts;
}

// The season id goes through ladderIdValue and may be written as a number, while the other text
// fields keep their type.
Value mapSeasonDocument(const MapSeason& season) {
    Value windows = Value::array();
    for (const auto& [start, end] : season.dailyWindows)
        windows.push(Value::object({{WINDOW_START, start}, {WINDOW_END, end}}));
    return Value::object({{SEASON_ID, ladderIdValue(season.id)},
                          {SEASON_NUMBER, season.number},
                          {SEASON_STATE, season.state.word()},
                          {SEASON_PHASE, wireName(season.phase)},
                          {SEASON_END_MS, season.endMs},
                          {SEASON_WINDOW_START_MS, season.windowStartMs},
                          {SEASON_WINDOW_END_MS, season.windowEndMs},
                          {SEASON_WINDOW_OPEN, season.windowOpen},
                          {SEASON_DAY_KEY, season.dayKey},
                          {SEASON_DAILY_WINDOWS, windows},
                          {SEASON_TIME_ZONE, season.timeZone}});
}

// The values are positional, so their order must follow the member order of MapSeason. An
// unrecognised phase falls back to War, and absent end times become 0.
MapSeason readMapSeason(const Value& season) {
    return {season[SEASON_ID].asText(),
            season[SEASON_NUMBER].asInt(),
            WireWord<SeasonState>::read(season[SEASON_STATE].asText()),
            readWireName<SeasonPhase>(season[SEASON_PHASE]).value_or(SeasonPhase::War),
            season[SEASON_END_MS].numberOr(0),
            season[SEASON_WINDOW_START_MS].asNumber(),
            season[SEASON_WINDOW_END_MS].numberOr(0),
            season[SEASON_WINDOW_OPEN].asBool(),
            season[SEASON_DAY_KEY].asText(),
            readAll(season[SEASON_DAILY_WINDOWS], readWindow),
            season[SEASON_TIME_ZONE].asText()};
}

// Expects a record from readLadderPayload, which guarantees the success entry. In a mismatch
// refusal no request id is present to read.
LadderAnswer readLadderAnswer(const Value& record) {
    return {record[LADDER_SUCCESS].asBool(), record[LADDER_REASON_CODE].asText(),
            record[KEY_LADDER_REQUEST_ID].asInt()};
}

Value warDeckDocument(const WarDeck& deck) {
    Value document =
        Value::object({{DECK_INDEX, deck.deckIndex}, {DECK_NAME, deck.deckName}, {DECK_SLOTS, deck.cards}});
    // An unset optional is left out entirely, so the document distinguishes "not known" from
    // false.
    if (deck.ready)
        document.set(DECK_READY, *deck.ready);
    if (deck.usedToday)
        document.set(DECK_USED_TODAY, *deck.usedToday);
    return document.set(DECK_IN_USE, deck.inUse);
}

// Ready and used-today are always filled in here, whereas readWarDeckFields reads them as
// optionals. The order follows WarDeck's members.
WarDeck readWarDeck(const Value& deck) {
    return {deck[DECK_INDEX].asInt(),  deck[DECK_NAME].asText(),       deck[DECK_SLOTS].asTexts(),
            deck[DECK_READY].asBool(), deck[DECK_USED_TODAY].asBool(), deck[DECK_IN_USE].asBool()};
}

TypedObject warDeckFields(const std::vector<WarDeck>& decks, int maxDecks) {
    const TypedArray written = fieldsOfEach(decks, [](const WarDeck& deck) {
        TypedObject fields{{KEY_KESH_MAP_DECK_INDEX, deck.deckIndex},
                           {KEY_KESH_MAP_DECK_NAME, deck.deckName},
                           {KEY_KESH_MAP_DECK, TypedArray(deck.cards.begin(), deck.cards.end())}};
        return fields.putIf(KEY_KESH_MAP_DECK_READY, deck.ready)
            .putIf(KEY_KESH_MAP_DECK_USED_TODAY, deck.usedToday)
            .put(KEY_KESH_MAP_DECK_IN_USE, deck.inUse);
    });
    return {{KEY_KESH_MAP_MAX_DECKS, maxDecks}, {KEY_KESH_MAP_DECKS, written}};
}

// Success and reason come from the typed fields, not from a payload. The request id is not set
// here; readWarDeckAnswer adds it.
WarDeckAnswer readWarDeckFields(const TypedObject& answer) {
    WarDeckAnswer read{{answer.getBool(KEY_SUCCESS), answer.getString(KEY_REASON_CODE)}};
    read.decks = readList(answer, KEY_KESH_MAP_DECKS, [](const TypedObject& deck) {
        return WarDeck{deck.getInt(KEY_KESH_MAP_DECK_INDEX),       deck.getString(KEY_KESH_MAP_DECK_NAME),
                       deck.getStrings(KEY_KESH_MAP_DECK),         deck.optBool(KEY_KESH_MAP_DECK_READY),
                       deck.optBool(KEY_KESH_MAP_DECK_USED_TODAY), deck.getBool(KEY_KESH_MAP_DECK_IN_USE)};
    });
    read.maxDecks = answer.getInt(KEY_KESH_MAP_MAX_DECKS);
    return read;
}

// Writes only what the update has to say. Plain texts are omitted when empty, but the season id
// and revision are optionals and are written whenever set, even as empty text, so a receiver can
// tell an emptied value from an unmentioned one.
Value ladderUpdateDocument(const LadderUpdate& update) {
    Value document = Value::object({{UPDATE_REFRESH_REQUIRED, update.refreshRequired}});
    const auto text = [&document](std::string_view key, const std::string& value) {
        if (!value.empty())
            document.set(key, value);
    };
    if (update.seasonId)
        document.set(KEY_LADDER_SEASON_ID, *update.seasonId);
    text(KEY_LADDER_GROUP_ID, update.groupId);
    text(UPDATE_PHASE, update.phase);
    text(UPDATE_DAY_KEY, update.dayKey);
    if (update.windowOpen)
        document.set(UPDATE_WINDOW_OPEN, *update.windowOpen);
    text(UPDATE_CLAN_ID, update.clanId);
    if (update.admissionEnabled)
        document.set(UPDATE_ADMISSION_ENABLED, *update.admissionEnabled);
    if (update.revision)
        document.set(UPDATE_REVISION, *update.revision);
    return document;
}

// Mirrors ladderUpdateDocument: the optionals stay unset when their key is missing, so a partial
// update doesn't look like a change to false or to empty text.
LadderUpdate readLadderUpdate(const Value& record) {
    const auto text = [&record](std::string_view key) {
        const Value& value = record[key];
        return value.hasValue() ? std::optional(value.asText()) : std::nullopt;
    };
    const auto flag = [&record](std::string_view key) {
        return record.has(key) ? std::optional(record[key].asBool()) : std::nullopt;
    };
    LadderUpdate update{readLadderAnswer(record)};
    update.refreshRequired = record[UPDATE_REFRESH_REQUIRED].asBool();
    update.seasonId = text(KEY_LADDER_SEASON_ID);
    update.groupId = record[KEY_LADDER_GROUP_ID].asText();
    update.phase = record[UPDATE_PHASE].asText();
    update.dayKey = record[UPDATE_DAY_KEY].asText();
    update.windowOpen = flag(UPDATE_WINDOW_OPEN);
    update.clanId = record[UPDATE_CLAN_ID].asText();
    update.admissionEnabled = flag(UPDATE_ADMISSION_ENABLED);
    update.revision = text(UPDATE_REVISION);
    return update;
}

// Holds just the chest fields; success and reason are left to readLadderPayload, whose default for
// a missing success is true.
Value mapRewardClaimDocument(const MapRewardClaim& claim) {
    return Value::object({{CLAIM_CHEST_ID, claim.chestId}, {CLAIM_CHEST_SLOT, claim.chestSlot}});
}

MapRewardClaim readMapRewardClaim(const Value& record) {
    return {readLadderAnswer(record), record[CLAIM_CHEST_ID].asInt(), record[CLAIM_CHEST_SLOT].asInt()};
}

MapRewardClaim readMapRewardClaimAnswer(const TypedObject& answer) {
    MapRewardClaim claim = readMapRewardClaim(readLadderPayload(answer.toValue()));
    // A chest id in the typed fields takes precedence, and the payload's id serves as the
    // fallback. The slot is read from the payload alone.
    claim.chestId = answer.getInt(KEY_CHEST_ID, claim.chestId);
    return claim;
}

Value mapContributionsDocument(const std::vector<MapContribution>& members) {
    Value rows = Value::array();
    for (const MapContribution& row : members) {
        rows.push(Value::object({{CONTRIBUTION_RANK, row.rank},
                                 {CONTRIBUTION_USER_ID, row.member.userId},
                                 {CONTRIBUTION_USERNAME, row.member.username},
                                 {CONTRIBUTION_PLAYER_TAG, row.member.playerTag},
                                 {CONTRIBUTION_ROLE, row.member.role.word()},
                                 {CONTRIBUTION_SCORE, row.score},
                                 {CONTRIBUTION_BATTLES, row.battleCount}}));
    }
    return Value::object({{CONTRIBUTION_MEMBERS, rows}});
}

MapContributions readMapContributions(const Value& record) {
    MapContributions answer{readLadderAnswer(record)};
    for (const Value& entry : record[CONTRIBUTION_MEMBERS].items()) {
        // A score that is missing or not a number counts as 0, so the member still appears in the
        // list.
        const Value& score = entry[CONTRIBUTION_SCORE];
        answer.members.push_back({.rank = entry[CONTRIBUTION_RANK].asInt(),
                                  .member = {.userId = entry[CONTRIBUTION_USER_ID].asInt(),
                                             .username = entry[CONTRIBUTION_USERNAME].asText(),
                                             .playerTag = entry[CONTRIBUTION_PLAYER_TAG].asText(),
                                             .role = WireWord<ClanRole>::read(entry[CONTRIBUTION_ROLE].asText())},
                                  .score = score.isNumber() ? score.asNumber() : 0,
                                  .battleCount = entry[CONTRIBUTION_BATTLES].asInt()});
    }
    return answer;
}

WarDeckAnswer readWarDeckAnswer(const TypedObject& answer) {
    const Value record = readLadderPayload(answer.toValue());
    // The stamp is checked before the typed deck fields are read. On a mismatch the answer carries
    // the refusal and no decks, even if the typed fields contain some.
    if (!isLadderDocument(record))
        return {readLadderAnswer(record)};
    WarDeckAnswer read = readWarDeckFields(answer);
    read.requestId = readLadderAnswer(record).requestId;
    return read;
}

// A pushed update passes the same stamp check as a requested answer, so a version mismatch arrives
// as a failed LadderUpdate with the UpdateRequired reason.
LadderUpdate readLadderUpdateAnswer(const TypedObject& push) {
    return readLadderUpdate(readLadderPayload(push.toValue()));
}

MapContributions readMapContributionsAnswer(const TypedObject& answer) {
    return readMapContributions(readLadderPayload(answer.toValue()));
}

}  // namespace brannoc
