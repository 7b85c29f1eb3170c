/*
 * Reads the banner's picture once at the start and serves that copy from memory, while the
 * manifest tells clients its size and checksum. Without a picture there is neither a manifest nor
 * a download.
 */
#include "localserver/challenge/ChallengeBanner.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "protocol/BannerManifest.h"

namespace brannoc::localserver {
namespace {

constexpr char PATH[] = "/liveops/challenge-banner";
constexpr char FAULT[] = "challenge-banner";
// The game data's banner: its picture's file, beside the revision and the size that the manifest states, under the
// manifest's own names.
constexpr char DATA_BANNER[] = "banner";
constexpr char DATA_FILE[] = "file";

}  // namespace

ChallengeBanner::ChallengeBanner(Server& server) : Feature(server) {
    const Value& banner = data("challenge")[DATA_BANNER];
    _picture = tryReadFile(joinPath(server.options().packageFolder, banner[DATA_FILE].asText())).value_or("");
    // Size and checksum are taken from the intact picture, so a download altered by the fault
    // disagrees with them.
    _manifest = {.revision = banner[BANNER_REVISION].asInt(),
                 .contentLength = static_cast<int>(_picture.size()),
                 .checksumMd5 = md5Hex(_picture),
                 .width = banner[BANNER_WIDTH].asInt(),
                 .height = banner[BANNER_HEIGHT].asInt()};
    serve(PATH, [this](const WebRequest&) { return download(); });
    command("challenge-banner", "Counts the banner's downloads since the server started.",
            [this](const Arguments&) { return concat("downloads=", _downloads); });
    faults().declare(FAULT, "The challenge's banner arrives `damaged` or `oversized`.");
}

std::optional<BannerManifest> ChallengeBanner::manifest(const Session& session) const {
    if (_picture.empty())
        return {};
    BannerManifest manifest = _manifest;
    manifest.url = server().web().httpsUrl(session, PATH);
    return manifest;
}

WebResponse ChallengeBanner::download() {
    if (_picture.empty())
        return {.status = WebResponse::NOT_FOUND};
    ++_downloads;
    std::string body = _picture;
    // The value `oversized` is tested first, because any other value that turns the fault on
    // damages the picture instead.
    if (faults().value(FAULT) == "oversized") {
        body += _picture;
    } else if (faults().isOn(FAULT)) {
        // One changed byte keeps the length, so only the checksum gives it away. The picture is
        // not empty here, so the index is valid even for a single byte.
        ++body[body.size() / 2];
    }
    return {std::move(body), "image/png"};
}

}  // namespace brannoc::localserver
