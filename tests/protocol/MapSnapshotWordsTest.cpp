/*
 * Holds the map's snapshot and standings to their exact JSON text, then parses that text and
 * compares what the reader returns with the record that was written. Because whole strings are
 * compared, moving, renaming or adding a key in a writer fails here even if the reader copes with
 * it. Unset members matter as much as set ones: some are written with their default and others
 * lose their key. The refusal case is the one that starts from hand-written JSON and tests the
 * reader alone.
 */
#include "platform/core/Json.h"
#include "protocol/MapSnapshot.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Both snapshot tests start from this player. It fills the target and home codes too, so the
// waiting case can show them left out although they have values.
MapPlayer seatedPlayer() {
    return {.clanId = "7",
            .canBattle = true,
            .comebackLocked = false,
            .admissionEnabled = true,
            .canSetPriority = true,
            .targetMode = TargetMode::Manual,
            .manualTargetCode = "B3",
            .originalHomeCode = "A1",
            .priorityTargetCodes = {"B3"},
            .legalTargetCodes = {"A1", "B3"},
            .entryMembershipReadyAtMs = 1'799'000'000'000};
}

}  // namespace

// The snapshot that the server writes keeps its members in one order, its ids as the numbers that they are and a
// prize's id as its text, and the client reads back what was written.
TEST(MapSnapshotWordsTest, AGroupsSnapshotIsWrittenInOrderAndReadBackWhole) {
    LadderSnapshot snapshot;
    snapshot.serverNowMs = 1'799'000'000'123;
    // inUse is not set, yet the text below has it as false: a deck's flags are written even when
    // they are off.
    snapshot.decks = std::vector<WarDeck>{
        {.deckIndex = 1, .deckName = "Rush", .cards = {"cannon"}, .ready = true, .usedToday = false}};
    snapshot.entryMembershipWaitHours = 24;
    snapshot.pendingRewards = {{"2", 61}};
    snapshot.previousChampions = {{.rank = 1, .name = "Owls", .score = 90, .seasonId = 2, .clanId = "7"}};
    // The second clan sets no tag, badge or frame, and its row has none of the three keys, while
    // its unset active flag is still written as false.
    snapshot.group = MapGroup{.id = "1",
                              .index = 1,
                              .revision = "4",
                              .clans = {{.id = "7",
                                         .name = "Owls",
                                         .badge = "b2",
                                         .frame = "f1",
                                         .active = true,
                                         .originalHomeCode = "A1",
                                         .tag = "OWL"},
                                        {.id = "9", .name = "Gone", .originalHomeCode = "C5"}}};
    snapshot.player = seatedPlayer();
    // B3 leaves its type, defense and original home unset: the first two are written as normal and
    // 0, the last has no key. An owner of "0" is not treated as missing and is written as 0.
    snapshot.sectors = {{.code = "A1",
                         .q = 0,
                         .r = 1,
                         .type = SectorType::Citadel,
                         .ownerClanId = "7",
                         .originalHomeClanId = "7",
                         .defense = 3},
                        {.code = "B3", .q = 1, .r = 2, .ownerClanId = "0"}};
    snapshot.selectedSectorCode = "B3";

    const std::string written = toJson(ladderSnapshotDocument(snapshot));
    EXPECT_EQ(
        written,
        R"({"serverNowMs":1799000000123,)"
        R"("decks":[{"index":1,"name":"Rush","slots":["cannon"],"ready":true,"usedToday":false,"inUse":false}],"entryMembershipWaitHours":24,)"
        R"("pendingRewards":[{"id":"2","chestId":61}],)"
        R"("previousChampions":[{"seasonId":2,"clanId":7,"rank":1,"name":"Owls","score":90}],)"
        R"("group":{"id":1,"index":1,"revision":4,"clans":[)"
        R"({"id":7,"name":"Owls","active":true,"originalHomeCode":"A1","tag":"OWL","badge":"b2","frame":"f1"},)"
        R"({"id":9,"name":"Gone","active":false,"originalHomeCode":"C5"}]},)"
        R"("player":{"clanId":7,"canBattle":true,"admissionEnabled":true,"waitingNextSeason":false,)"
        R"("canSetPriority":true,"entryMembershipReadyAtMs":1799000000000,"comebackLocked":false,)"
        R"("targetMode":"manual","manualTargetCode":"B3","priorityTargetCodes":["B3"],)"
        R"("originalHomeCode":"A1","legalTargetCodes":["A1","B3"]},)"
        R"("sectors":[{"code":"A1","q":0,"r":1,"type":"citadel","ownerClanId":7,"defense":3,)"
        R"("originalHomeClanId":7},{"code":"B3","q":1,"r":2,"type":"normal","ownerClanId":0,"defense":0}],)"
        R"("selectedSectorCode":"B3"})");

    Value document = parseJson(written);
    // The written text has no success flag, so it is put on the parsed document before the read;
    // the next test shows a reader given false dropping the player and the sectors.
    document.set(LADDER_SUCCESS, true);
    const LadderSnapshot read = readLadderSnapshot(document);
    EXPECT_TRUE(read.success);
    EXPECT_EQ(std::tie(read.serverNowMs, read.decks, read.entryMembershipWaitHours, read.previousChampions,
                       read.sectors, read.selectedSectorCode),
              std::tie(snapshot.serverNowMs, snapshot.decks, snapshot.entryMembershipWaitHours,
                       snapshot.previousChampions, snapshot.sectors, snapshot.selectedSectorCode));
    // Both are optionals that are dereferenced below, so the test has to stop here if either is
    // empty.
    ASSERT_TRUE(read.group && read.player);
    // Ids and the revision go from text to number and back: "4" is written as 4 and has to return
    // as the text "4".
    EXPECT_EQ(std::tie(read.group->id, read.group->revision, read.group->clans),
              std::tie(snapshot.group->id, snapshot.group->revision, snapshot.group->clans));
    EXPECT_EQ(std::tie(read.player->clanId, read.player->targetMode, read.player->legalTargetCodes,
                       read.player->entryMembershipReadyAtMs),
              std::tie(snapshot.player->clanId, snapshot.player->targetMode, snapshot.player->legalTargetCodes,
                       snapshot.player->entryMembershipReadyAtMs));
    ASSERT_EQ(read.pendingRewards.size(), 1u);
    EXPECT_EQ(std::tie(read.pendingRewards[0].id, read.pendingRewards[0].chestId), std::tuple("2", 61));
}

// A player whose clan waits for its seat has no group: of the player only what holds without a board is written, and
// empty lists are left out. A refusal reads as its reason, the server's time and the wait alone.
TEST(MapSnapshotWordsTest, AWaitingPlayerAndARefusalCarryOnlyWhatHolds) {
    LadderSnapshot snapshot;
    snapshot.serverNowMs = 5;
    snapshot.player = seatedPlayer();
    // With this flag on and no group set, comebackLocked, the target mode and the codes are
    // missing from the text below, while a wait of 0 hours is still written.
    snapshot.player->waitingNextSeason = true;
    EXPECT_EQ(toJson(ladderSnapshotDocument(snapshot)),
              R"({"serverNowMs":5,"entryMembershipWaitHours":0,"player":{"clanId":7,"canBattle":true,)"
              R"("admissionEnabled":true,"waitingNextSeason":true,"canSetPriority":true,)"
              R"("entryMembershipReadyAtMs":1799000000000}})");

    // The document does carry a player and a sector, so their absence after the read comes from
    // the refusal and not from a lack of input.
    const LadderSnapshot refused = readLadderSnapshot(
        parseJson(R"({"success":false,"reasonCode":"kesh_map_ladder_waiting","serverNowMs":9,)"
                  R"("entryMembershipWaitHours":3,"player":{"clanId":7},"sectors":[{"code":"A1"}]})"));
    EXPECT_EQ(std::tuple(refused.reasonCode, refused.serverNowMs, refused.entryMembershipWaitHours),
              std::tuple(std::string("kesh_map_ladder_waiting"), 9.0, 3));
    EXPECT_FALSE(refused.player.has_value());
    EXPECT_TRUE(refused.sectors.empty());
}

// The top clans carry the player's own clan apart before the rows, and the group's rows go under the group; a row's
// badge and frame go only with its tag, and its destination only with a move. Standings that are not ready carry no
// rows. Each reads back as written.
TEST(MapSnapshotWordsTest, StandingsCarryTheirRowsOnlyWhenReady) {
    // Designated initializers must follow the order in which the struct declares its members, so
    // the id stands near the end here although it comes first in the JSON row. The score of
    // 12,000,000,000 does not fit in 32 bits, so a narrower type on either side would show up as a
    // wrong number.
    const LadderStanding own{.rank = 1,
                             .name = "Owls",
                             .tag = "OWL",
                             .badge = "b2",
                             .frame = "f1",
                             .active = true,
                             .isOwn = true,
                             .earnedScore = 12'000'000'000,
                             .ownedSectors = 4,
                             .podium = true,
                             .move = StandingMove::Title,
                             .id = "7",
                             .originalHomeCode = "A1"};
    // The opposite of the row above: no tag, so no badge or frame key either, but a move to group
    // 2, so destinationGroup is written.
    const LadderStanding gone{.rank = 2,
                              .name = "Gone",
                              .active = false,
                              .move = StandingMove::Down,
                              .destinationGroup = 2,
                              .id = "9",
                              .originalHomeCode = "C5"};
    const std::string ownRow =
        R"({"id":7,"name":"Owls","active":true,"originalHomeCode":"A1","tag":"OWL","badge":"b2","frame":"f1",)"
        R"("rank":1,"isOwn":true,"earnedScore":12000000000,"ownedSectors":4,"podium":true,"movement":"title"})";
    const std::string goneRow = R"({"id":9,"name":"Gone","active":false,"originalHomeCode":"C5","rank":2,)"
                                R"("isOwn":false,"earnedScore":0,"ownedSectors":0,"podium":false,"movement":"down",)"
                                R"("destinationGroup":2})";

    LadderStandings top;
    top.status = StandingsStatus::Ready;
    top.scope = LadderScope::Top;
    top.entries = {own, gone};
    // The own clan is in the entries as well, so its row is expected twice in the text.
    top.ownClan = own;
    const std::string written = toJson(ladderStandingsDocument(top));
    EXPECT_EQ(written, R"({"status":"ready","scope":"top_clans","ownClan":)" + ownRow + R"(,"entries":[)" + ownRow +
                           "," + goneRow + "]}");
    const LadderStandings read = readLadderStandings(parseJson(written));
    EXPECT_EQ(read.entries, top.entries);
    EXPECT_EQ(read.ownClan, top.ownClan);

    // The copy keeps the ready status and both entries; with the scope changed, the same rows are
    // expected under the group's clans instead of a top-level entries key.
    LadderStandings group = top;
    group.scope = LadderScope::Group;
    group.ownClan.reset();
    EXPECT_EQ(toJson(ladderStandingsDocument(group)),
              R"({"status":"ready","scope":"own_group","group":{"clans":[)" + ownRow + "," + goneRow + "]}}");
    // Whichever key the rows were written under, they are read into the same entries list. This
    // read takes the document directly, without going through text.
    EXPECT_EQ(readLadderStandings(ladderStandingsDocument(group)).entries, group.entries);

    // The two entries are still in the record, so it is the status that keeps them out; the group
    // key goes with them.
    group.status = StandingsStatus::Waiting;
    EXPECT_EQ(toJson(ladderStandingsDocument(group)), R"({"status":"waiting","scope":"own_group"})");
}

}  // namespace brannoc
