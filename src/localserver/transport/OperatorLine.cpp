/*
 * Gives a running server a web route for commands, and gives other processes the means to use it.
 * The serving side makes a secret, routes requests that carry it to Server::command, and writes
 * the full address to a file in the data folder. The sending side reads that file, posts the
 * command line and returns the answer. It polls throughout, so that it can wait for a server that
 * is still starting or has just replaced another.
 */
#include "localserver/transport/OperatorLine.h"

#include <openssl/crypto.h>

#include <thread>

#include "localserver/Server.h"
#include "localserver/storage/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/net/Network.h"

namespace brannoc::localserver {
namespace {

constexpr char PATH[] = "/operator/";
constexpr std::size_t SECRET_DIGITS = 64;
constexpr std::chrono::milliseconds POLL_INTERVAL{5};

}  // namespace

void openOperatorLine(Server& server, const std::string& listenAddress, int httpPort) {
    const std::string secret = secureRandomHex(SECRET_DIGITS);
    server.web().route(PATH, [&server, secret](const WebRequest& request) -> WebResponse {
        // Lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
        // both sides. Its running time does not depend on where they differ.
        if (request.path.size() != secret.size() ||
            CRYPTO_memcmp(request.path.data(), secret.data(), secret.size()) != 0) {
            return {.status = WebResponse::NOT_FOUND};
        }
        try {
            return {server.command(request.body)};
        } catch (const std::exception& error) {
            // The reason travels as the body, and sendOperatorCommand throws it again at the other
            // end.
            return {.body = error.what(), .status = WebResponse::BAD_REQUEST};
        }
    });
    // A wildcard address is for listening, not for connecting, so the file names loopback instead.
    const bool everywhere = listenAddress == "0.0.0.0" || listenAddress == "::";
    // Written after the route exists, so whoever finds this address can use it.
    writeFile(server.options().dataFolder + OPERATOR_ADDRESS_FILE,
              makeUrl("http", everywhere ? "127.0.0.1" : listenAddress, httpPort, PATH + secret));
}

std::string sendOperatorCommand(const std::string& dataFolder, const std::string& line) {
    const std::string addressFile = dataFolder + OPERATOR_ADDRESS_FILE;
    // Created once, outside the loop, so a single time limit covers the wait for the file, the
    // answer and repeated attempts.
    const SystemClock clock;
    HttpRequest request{.method = "POST", .body = line};
    const auto wait = [&](const char* failure) {
        if (clock.uptimeMs() > request.timeoutMs)
            throw std::runtime_error(failure);
        std::this_thread::sleep_for(POLL_INTERVAL);
    };
    for (;;) {
        // A server that has just claimed the folder writes its address a moment later.
        std::optional<std::string> address = tryReadFile(addressFile);
        for (; !address; address = tryReadFile(addressFile)) {
            if (!DataFolder::isInUse(dataFolder))
                throw std::runtime_error("No server is using the data folder");
            wait("The server has not opened its operator's line");
        }
        request.url = *address;
        const auto transfer = makeSystemNetwork()->request(request);
        while (!transfer->poll())
            wait("The server does not answer");
        const HttpResult& result = transfer->result();
        // An address read as the new server took the folder holds the secret of the one before.
        if (result.status == WebResponse::NOT_FOUND && tryReadFile(addressFile) != address)
            continue;
        // The body holds the server's own reason; when the connection itself failed there is none,
        // and the transport's text is used.
        if (!result.ok())
            throw std::runtime_error(result.body.empty() ? result.errorText : result.body);
        return result.body;
    }
}

}  // namespace brannoc::localserver
