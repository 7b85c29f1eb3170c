/*
 * Turns the server's answers about profiles, leaderboards and reported names into typed events,
 * and sends the requests that lead to them. The constructor binds each response command to a
 * reader whose result becomes one event; the top players have a handler of their own because their
 * answer is also printed. No request leaves a record here, so callers learn the result by
 * listening to the event.
 */
#include "client/server/traffic/CommunityTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/model/PlayerTags.h"
#include "platform/core/Runtime.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/PlayerTarget.h"
#include "protocol/ProfileAchievements.h"
#include "protocol/Profiles.h"

namespace brannoc {
namespace {

ProfileResult readProfile(const TypedObject& params) {
    ProfileResult result{Outcome::read(params)};
    if (const std::optional<ProfileRecord> profile = readProfileAnswer(params); result.success && profile)
        result.profile = PlayerProfile::of(*profile);
    return result;
}

LeagueBoardAnswer readLeagueBoardAnswer(const TypedObject& params) {
    return {Outcome::read(params), readLeagueBoard(params)};
}

UsernameReportResult readReportResult(const TypedObject& params) {
    return {Outcome::read(params), readNameReportAnswer(params)};
}

}  // namespace

CommunityTraffic& CommunityTraffic::instance() {
    return service<CommunityTraffic>();
}

CommunityTraffic::CommunityTraffic() {
    relay(CMD_USER_PROFILE, RECEIVE_USER_PROFILE, readProfile);
    relay(CMD_UPDATE_USER_LEADERBOARD, RECEIVE_USER_LEADERBOARD, readLeagueBoardAnswer);
    route(CMD_UPDATE_TOP_PLAYERS_LEADERBOARD, &CommunityTraffic::onTopPlayers);
    relay(CMD_REPORT_USERNAME, REPORT_USERNAME_RESULT, readReportResult);
}

void CommunityTraffic::requestUserProfile(std::string_view targetPlayerTag, int targetUserId) {
    // The tag is normalized before it goes into the request, while the id goes as given.
    sendRequest(REQ_USER_PROFILE, playerTargetFields({targetUserId, normalizeTag(targetPlayerTag)}));
}

void CommunityTraffic::requestUserLeaderboard() {
    sendRequest(REQ_USER_LEADERBOARD);
}

void CommunityTraffic::requestTopPlayersLeaderboard() {
    sendRequest(REQ_TOP_PLAYERS_LEADERBOARD);
}

void CommunityTraffic::requestReportUsername(const NameReport& report) {
    // A report that yields no fields is dropped here, and no result event is published for it.
    if (const std::optional<TypedObject> params = nameReportParams(report))
        sendToKnownLobby(REQ_REPORT_USERNAME, *params);
}

void CommunityTraffic::onTopPlayers(const TypedObject& params) {
    const TopPlayersAnswer answer{Outcome::read(params), readTopPlayers(params)};
    // A failed answer is not printed, but it is still published below so that listeners hear of
    // the failure.
    if (answer.success)
        printLine(params.toValue());  // the answer as it came, for the log
    publish(RECEIVE_TOP_PLAYERS_LEADERBOARD, answer);
}

}  // namespace brannoc
