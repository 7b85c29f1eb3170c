#include "client/server/model/LadderSnapshot.h"

namespace brannoc {
namespace {

template <class Record>
std::vector<Record> readAll(const Value& list, Record (*read)(const Value&)) {
    std::vector<Record> records;
    for (const Value& item : list.items())
        records.push_back(read(item));
    return records;
}

std::pair<std::string, std::string> readWindow(const Value& window) {
    return {window["start"].asText(), window["end"].asText()};
}

MapSeason readSeason(const Value& season) {
    return {season["id"].asText(),
            season["number"].asInt(),
            season["state"].asText(),
            season["phase"].asText(),
            season["endMs"].numberOr(0),
            season["windowStartMs"].asNumber(),
            season["windowEndMs"].numberOr(0),
            season["windowOpen"].asBool(),
            season["dayKey"].asText(),
            readAll(season["dailyWindows"], readWindow),
            season["timeZone"].asText()};
}

MapClan readClan(const Value& clan) {
    return {clan["id"].asText(),    clan["name"].asText(),   clan["badge"].asText(),
            clan["frame"].asText(), clan["active"].asBool(), clan["originalHomeCode"].asText()};
}

MapSector readSector(const Value& sector) {
    return {sector["code"].asText(),
            sector["q"].asInt(),
            sector["r"].asInt(),
            sector["type"].asText(),
            sector["ownerClanId"].asText(),
            sector["originalHomeClanId"].asText(),
            sector["defense"].asInt(),
            sector["invalidReason"].asText()};
}

MapPlayer readPlayer(const Value& player) {
    return {player["clanId"].asText(),
            player["canBattle"].asBool(),
            player["waitingNextSeason"].asBool(),
            player["comebackLocked"].asBool(),
            player["admissionEnabled"].asBool(),
            player["canSetPriority"].asBool(),
            player["targetMode"].asText(),
            player["manualTargetCode"].asText(),
            player["originalHomeCode"].asText(),
            player["priorityTargetCodes"].asTexts(),
            player["legalTargetCodes"].asTexts(),
            player["entryMembershipReadyAtMs"].numberOr(0)};
}

MapReward readReward(const Value& reward) {
    return {reward["id"].asText(), reward["chestId"].asInt()};
}

MapChampion readChampion(const Value& champion) {
    return {champion["rank"].asInt(), champion["name"].asText(), champion["score"].optionalInt()};
}

WarDeck readDeck(const Value& deck) {
    return {deck["index"].asInt(),  deck["name"].asText(),      deck["slots"].asTexts(),
            deck["ready"].asBool(), deck["usedToday"].asBool(), deck["inUse"].asBool()};
}

}  // namespace

LadderAnswer LadderAnswer::read(const Value& record) {
    return {record["success"].asBool(), record["reasonCode"].asText(), record["requestId"].asInt()};
}

LadderSnapshot LadderSnapshot::read(const Value& record) {
    LadderSnapshot snapshot{LadderAnswer::read(record)};
    snapshot.serverNowMs = record["serverNowMs"].numberOr(0);
    snapshot.entryMembershipWaitHours = record["entryMembershipWaitHours"].asInt();
    if (!snapshot.success)
        return snapshot;

    if (record["season"].isObject())
        snapshot.season = readSeason(record["season"]);
    if (const Value& group = record["group"]; group.isObject())
        snapshot.group = {group["id"].asText(), group["index"].asInt(), group["revision"].asText(),
                          readAll(group["clans"], readClan)};
    if (record["player"].isObject())
        snapshot.player = readPlayer(record["player"]);
    if (record["decks"].isArray())
        snapshot.decks = readAll(record["decks"], readDeck);
    snapshot.sectors = readAll(record["sectors"], readSector);
    snapshot.pendingRewards = readAll(record["pendingRewards"], readReward);
    snapshot.previousChampions = readAll(record["previousChampions"], readChampion);
    snapshot.selectedSectorCode = record["selectedSectorCode"].asText();
    return snapshot;
}

}  // namespace brannoc
