#pragma once

// The salted hashes that clients prove themselves with. They take long by design, so a client's request does not work
// them out on the server's thread when the front end offers workers: the request stops, waits with everything that its
// connection sends after it, and runs again from the start once the workers have given what it asked for.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brannoc::localserver {

/// Threads for slow work, away from the server's.
class Workers {
public:
    virtual ~Workers() = default;
    /// Runs `work`, which throws nothing, on a worker, and later `done` with its result on the server's thread.
    virtual void run(std::function<std::string()> work, std::function<void(std::string)> done) = 0;
};

/// Thrown through a request whose slow work is not done yet. It is no std::exception, so that no handler takes it for
/// a failure.
struct Postponed {
    std::string key;
    std::function<std::string()> work;
};

class Hashes {
public:
    explicit Hashes(bool cheap) : _cheap(cheap) {}

    std::string make(std::string_view secret);
    /// False for an empty or damaged hash.
    bool matches(std::string_view secret, std::string_view hash);
    /// Drawn once for the request under way, which sees the same value when it runs again. Use it for a secret that
    /// is hashed.
    std::string draw(std::string_view name, const std::function<std::string()>& make);

    // For the frame.
    void setWorkers(Workers* workers) { _workers = workers; }
    Workers* workers() const { return _workers; }
    /// While it lives, slow work that `prepared` lacks postpones the request.
    class Request {
    public:
        Request(Hashes& hashes, std::map<std::string, std::string, std::less<>>& prepared);
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request();

    private:
        Hashes& _hashes;
    };

private:
    std::string prepared(std::string key, std::function<std::string()> work);

    bool _cheap;
    Workers* _workers = nullptr;
    std::map<std::string, std::string, std::less<>>* _prepared = nullptr;
};

}  // namespace brannoc::localserver
