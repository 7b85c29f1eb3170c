#include "localserver/challenge/ChallengeBanner.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "protocol/Challenge.h"

namespace brannoc::localserver {
namespace {

constexpr char PATH[] = "/liveops/challenge-banner";
constexpr char FAULT[] = "challenge-banner";

}  // namespace

ChallengeBanner::ChallengeBanner(Server& server)
    : Feature(server),
      _picture(tryReadFile(joinPath(server.options().packageFolder, data("challenge")["banner"]["file"].asText()))
                   .value_or("")),
      _checksum(md5Hex(_picture)) {
    serve(PATH, [this](const WebRequest&) { return download(); });
    command("challenge-banner", "Counts the banner's downloads since the server started.",
            [this](const Arguments&) { return concat("downloads=", _downloads); });
    faults().declare(FAULT, "The challenge's banner arrives `damaged` or `oversized`.");
}

Value ChallengeBanner::manifest(const Session& session) const {
    if (_picture.empty())
        return {};
    const Value& banner = data("challenge")["banner"];
    return Value::object({{CHALLENGE_ENABLED, true},
                          {CHALLENGE_BANNER_REVISION, banner[CHALLENGE_BANNER_REVISION]},
                          {CHALLENGE_BANNER_URL, server().web().httpsUrl(session, PATH)},
                          {CHALLENGE_BANNER_CONTENT_LENGTH, _picture.size()},
                          {CHALLENGE_BANNER_CHECKSUM_MD5, _checksum},
                          {CHALLENGE_BANNER_WIDTH, banner[CHALLENGE_BANNER_WIDTH]},
                          {CHALLENGE_BANNER_HEIGHT, banner[CHALLENGE_BANNER_HEIGHT]}});
}

WebResponse ChallengeBanner::download() {
    if (_picture.empty())
        return {.status = WebResponse::NOT_FOUND};
    ++_downloads;
    std::string body = _picture;
    if (faults().value(FAULT) == "oversized") {
        body += _picture;
    } else if (faults().isOn(FAULT)) {
        ++body[body.size() / 2];
    }
    return {std::move(body), "image/png"};
}

}  // namespace brannoc::localserver
