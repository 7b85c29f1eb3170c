#include "localserver/startup/LiveOpsSplash.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "protocol/Login.h"

namespace brannoc::localserver {
namespace {

constexpr char PATH[] = "/liveops/splash/";
constexpr std::size_t MAX_PICTURE_BYTES = 2 << 20;

// At most one row. Its picture is empty when the splash has been withdrawn.
constexpr char TABLES[] = "CREATE TABLE IF NOT EXISTS splash (revision INTEGER PRIMARY KEY, md5 TEXT, picture BLOB)";

}  // namespace

LiveOpsSplash::LiveOpsSplash(Server& server) : Feature(server) {
    db().define(TABLES);
    on(hooks().loginAnswer, &LiveOpsSplash::addManifest);
    serve(PATH, &LiveOpsSplash::download);
    command("splash FILE|off",
            "Publishes a 1600x720 picture as the splash, or withdraws it. A relative FILE is in the package.",
            &LiveOpsSplash::publish);
    faults().declare("splash-digest", "The splash is announced with a wrong digest.");
}

std::string LiveOpsSplash::publish(const Arguments& arguments) {
    const std::string& file = arguments.text(0);
    const std::string picture =
        file == "off" ? ""
                      : readFile(file.starts_with('/') ? file : concat(server().options().packageFolder, "/", file));
    require(picture.size() <= MAX_PICTURE_BYTES, "The picture is larger than 2 MiB");
    const std::int64_t revision = db().nextId("splash");
    db().run("DELETE FROM splash");
    db().run("INSERT INTO splash VALUES (?, ?, ?)", revision, md5Hex(picture), Blob{picture});
    return concat("Revision ", revision);
}

void LiveOpsSplash::addManifest(const Session& session, LoginAnswer& answer) {
    const auto splash = db().first("SELECT revision, md5, length(picture) FROM splash");
    if (!splash)
        return;
    const int length = splash->integer(2);
    LiveOpsSplashManifest manifest{.enabled = length > 0, .revision = splash->int64(0)};
    if (length > 0) {
        manifest.url = server().web().httpsUrl(session, concat(PATH, splash->int64(0)));
        manifest.contentLength = length;
        manifest.checksumMd5 = faults().isOn("splash-digest") ? md5Hex("") : splash->text(1);
    }
    answer.liveOpsSplash = manifest;
}

WebResponse LiveOpsSplash::download(const WebRequest& request) {
    const auto splash = db().first("SELECT picture FROM splash WHERE revision = ?", request.path);
    return splash ? WebResponse{splash->text(0), "application/octet-stream"}
                  : WebResponse{.status = WebResponse::NOT_FOUND};
}

}  // namespace brannoc::localserver
