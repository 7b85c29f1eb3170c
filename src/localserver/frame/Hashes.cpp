/*
 * Works out hashes, or looks them up as results of earlier work under a key made of the inputs.
 * Without workers, or outside a request, the work runs on the spot. Otherwise a missing result
 * leaves as a thrown Postponed, and the rerun finds it in the map that the Request guard has put
 * in place. Hash results carry a mark in front there, drawn values do not.
 */
#include "localserver/frame/Hashes.h"

#include <stdexcept>

#include "localserver/storage/Password.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

constexpr std::string_view DONE = "+";
constexpr std::string_view FAILED = "!";

}  // namespace

std::string Hashes::make(std::string_view secret) {
    return prepared(concat("make\n", secret),
                    [secret = std::string(secret), cheap = _cheap] { return hashSecret(secret, cheap); });
}

bool Hashes::matches(std::string_view secret, std::string_view hash) {
    return prepared(concat("match\n", secret, "\n", hash), [secret = std::string(secret), hash = std::string(hash)] {
               return std::string(matchesHash(secret, hash) ? "1" : "");
           }) == "1";
}

std::string Hashes::draw(std::string_view name, const std::function<std::string()>& make) {
    if (!_prepared)
        return make();
    // The keys of hash work contain the secret itself, so a rerun that drew a new one would look
    // up another key and be postponed again.
    const std::string key = concat("draw\n", name);
    if (const auto found = _prepared->find(key); found != _prepared->end())
        return found->second;
    return (*_prepared)[key] = make();
}

std::string Hashes::prepared(std::string key, std::function<std::string()> work) {
    if (!_workers || !_prepared)
        return work();
    // A failure of the work is kept as its result, and met when the request runs again.
    if (const auto found = _prepared->find(key); found != _prepared->end()) {
        if (found->second.starts_with(FAILED))
            throw std::runtime_error(found->second.substr(FAILED.size()));
        return found->second.substr(DONE.size());
    }
    throw Postponed{std::move(key), [work = std::move(work)] {
                        // The work given to a worker must throw nothing, so a failure travels back
                        // as text behind its mark.
                        try {
                            return concat(DONE, work());
                        } catch (const std::exception& error) {
                            return concat(FAILED, error.what());
                        }
                    }};
}

Hashes::Request::Request(Hashes& hashes, std::map<std::string, std::string, std::less<>>& prepared) : _hashes(hashes) {
    _hashes._prepared = &prepared;
}

Hashes::Request::~Request() {
    // This runs also when Postponed unwinds the request. It sets null and not an earlier map, so
    // two guards must not overlap.
    _hashes._prepared = nullptr;
}

}  // namespace brannoc::localserver
