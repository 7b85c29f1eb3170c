#include "platform/net/CurlTransfer.h"

// The functions are called through `curl()`, so the header's checks of their arguments, macros of the same names, are
// left out.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/core/SharedLibrary.h"

namespace brannoc {
namespace {

/// libcurl, opened with the first exchange, or by `openCurl` before it, rather than with the game: with the two dozen
/// libraries that it needs, it would hold up the first frame by some 12 ms on the software renderer, and no exchange
/// starts before that frame.
class Curl {
public:
    static const Curl& instance() {
        static const Curl curl;
        return curl;
    }

    /// Whether it opened with every function below, and started; `error` says why not.
    bool isOpen() const { return _started; }
    std::string error() const { return _library.isComplete() ? "libcurl did not start" : _library.error(); }

private:
    SharedLibrary _library{"libcurl.so.4"};

public:
    BRANNOC_LIBRARY_FUNCTION(easyInit, curl_easy_init);
    BRANNOC_LIBRARY_FUNCTION(easySetopt, curl_easy_setopt);
    BRANNOC_LIBRARY_FUNCTION(easyGetinfo, curl_easy_getinfo);
    BRANNOC_LIBRARY_FUNCTION(easyCleanup, curl_easy_cleanup);
    BRANNOC_LIBRARY_FUNCTION(easyStrerror, curl_easy_strerror);
    BRANNOC_LIBRARY_FUNCTION(multiInit, curl_multi_init);
    BRANNOC_LIBRARY_FUNCTION(multiAddHandle, curl_multi_add_handle);
    BRANNOC_LIBRARY_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
    BRANNOC_LIBRARY_FUNCTION(multiPerform, curl_multi_perform);
    BRANNOC_LIBRARY_FUNCTION(multiInfoRead, curl_multi_info_read);
    BRANNOC_LIBRARY_FUNCTION(multiCleanup, curl_multi_cleanup);
    BRANNOC_LIBRARY_FUNCTION(slistAppend, curl_slist_append);
    BRANNOC_LIBRARY_FUNCTION(slistFreeAll, curl_slist_free_all);
    BRANNOC_LIBRARY_FUNCTION(url, curl_url);
    BRANNOC_LIBRARY_FUNCTION(urlSet, curl_url_set);
    BRANNOC_LIBRARY_FUNCTION(urlGet, curl_url_get);
    BRANNOC_LIBRARY_FUNCTION(urlCleanup, curl_url_cleanup);
    BRANNOC_LIBRARY_FUNCTION(free, curl_free);
    BRANNOC_LIBRARY_FUNCTION(globalInit, curl_global_init);

private:
    // Once, before any other call, as libcurl asks: the start that the first handle would otherwise make for itself
    // is not safe on every build of it when two threads make their first at once.
    const bool _started = _library.isComplete() && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

const Curl& curl() {
    return Curl::instance();
}

}  // namespace

class CurlPool {
public:
    CurlPool() = default;
    CurlPool(const CurlPool&) = delete;
    CurlPool& operator=(const CurlPool&) = delete;
    ~CurlPool() {
        if (_multi)
            curl().multiCleanup(_multi);
    }

    void add(CURL* easy) { curl().multiAddHandle(_multi, easy); }

    void remove(CURL* easy) {
        curl().multiRemoveHandle(_multi, easy);
        _ended.erase(easy);
    }

    /// Advances every exchange, and tells how this one ended, if it has.
    std::optional<CURLcode> advance(CURL* easy) {
        int count = 0;
        curl().multiPerform(_multi, &count);
        while (const CURLMsg* message = curl().multiInfoRead(_multi, &count)) {
            if (message->msg == CURLMSG_DONE)
                _ended[message->easy_handle] = message->data.result;
        }
        const auto found = _ended.find(easy);
        return found == _ended.end() ? std::nullopt : std::optional(found->second);
    }

private:
    /// Null without libcurl, when no exchange starts.
    CURLM* _multi = curl().isOpen() ? curl().multiInit() : nullptr;
    std::map<CURL*, CURLcode> _ended;
};

namespace {

constexpr long MAX_REDIRECTS = 5;

std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(curl().urlCleanup)> parsed(curl().url(), curl().urlCleanup);
    char* part = nullptr;
    if (curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) ||
        curl().urlGet(parsed.get(), CURLUPART_HOST, &part, 0))
        return {};
    std::string host = part;
    curl().free(part);
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

class CurlTransfer final : public Transfer {
public:
    CurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request, const PinnedCertificate& pinned)
        : _pool(std::move(pool)), _maxBytes(request.maxBytes) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name look-up
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onData);
        set(CURLOPT_WRITEDATA, this);
        if (request.method != "GET")
            setBody(request);
        if (!pinned.file.empty() && hostOf(request.url) == pinned.host) {
            pin(pinned.file);
        } else {
            trustSystemAuthorities();
        }
        _pool->add(_easy);
        // Started now, rather than at its first poll a frame later, it is on its way by then, and a server nearby may
        // have answered: the first turn connects, the second sends the request once the connection is up.
        _pool->advance(_easy);
        _pool->advance(_easy);
    }

    ~CurlTransfer() override {
        _pool->remove(_easy);
        curl().easyCleanup(_easy);
        curl().slistFreeAll(_headers);
    }

    bool poll() override {
        const auto code = _pool->advance(_easy);
        long status = 0;
        curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _result.status = static_cast<int>(status);
        if (!code)
            return false;

        if (*code != CURLE_OK) {
            _result.error = classify(*code);
            _result.errorText =
                _result.error == HttpError::TooLarge ? "The answer is too large" : curl().easyStrerror(*code);
        } else if (status / 100 != 2) {
            _result.error = HttpError::Status;
            _result.errorText = "HTTP " + std::to_string(status);
        }
        return true;
    }

private:
    template <typename T>
    void set(CURLoption option, T value) {
        curl().easySetopt(_easy, option, value);
    }

    void setBody(const HttpRequest& request) {
        _headers = curl().slistAppend(curl().slistAppend(nullptr, "Content-Type: application/octet-stream"), "Expect:");
        set(CURLOPT_HTTPHEADER, _headers);
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    // Reading the whole bundle would stall a frame; from the folder, only the one issuer is read.
    void trustSystemAuthorities() {
        const char* folder = nullptr;
        curl().easyGetinfo(_easy, CURLINFO_CAPATH, &folder);
        if (folder)
            set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    // Only the holder of this one certificate's key passes, so the names in it add nothing; and a server cannot know
    // all the names under which it is reached.
    void pin(const std::string& certificateFile) {
        set(CURLOPT_CAINFO, certificateFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        set(CURLOPT_SSL_VERIFYHOST, 0L);
    }

    static HttpError classify(CURLcode code) {
        if (code == CURLE_WRITE_ERROR)
            return HttpError::TooLarge;
        if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE)
            return HttpError::Security;
        return HttpError::Io;
    }

    static std::size_t onData(char* data, std::size_t /*unit*/, std::size_t size, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (self._result.body.size() + size > self._maxBytes)
            return CURL_WRITEFUNC_ERROR;
        self._result.body.append(data, size);
        return size;
    }

    std::shared_ptr<CurlPool> _pool;
    std::size_t _maxBytes;
    CURL* _easy = curl().easyInit();
    curl_slist* _headers = nullptr;
};

/// An exchange that could not start, for want of libcurl: it ends at its first poll.
class UnstartedTransfer final : public Transfer {
public:
    explicit UnstartedTransfer(const std::string& reason) {
        _result.error = HttpError::Io;
        _result.errorText = "HTTP could not start: " + reason;
    }

    bool poll() override { return true; }
};

}  // namespace

void prepareProcessForCurl() {
    setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
}

void openCurl() {
    curl();
}

std::shared_ptr<CurlPool> makeCurlPool() {
    return std::make_shared<CurlPool>();
}

std::unique_ptr<Transfer> startCurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request,
                                            const PinnedCertificate& pinned) {
    if (!curl().isOpen())
        return std::make_unique<UnstartedTransfer>(curl().error());
    return std::make_unique<CurlTransfer>(std::move(pool), request, pinned);
}

}  // namespace brannoc
