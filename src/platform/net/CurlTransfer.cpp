#include "platform/net/CurlTransfer.h"

#include <curl/curl.h>

#include <map>
#include <optional>

namespace brannoc {

class CurlPool {
public:
    CurlPool() = default;
    CurlPool(const CurlPool&) = delete;
    CurlPool& operator=(const CurlPool&) = delete;
    ~CurlPool() { curl_multi_cleanup(_multi); }

    void add(CURL* easy) { curl_multi_add_handle(_multi, easy); }

    void remove(CURL* easy) {
        curl_multi_remove_handle(_multi, easy);
        _ended.erase(easy);
    }

    /// Advances every exchange, and tells how this one ended, if it has.
    std::optional<CURLcode> advance(CURL* easy) {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg == CURLMSG_DONE)
                _ended[message->easy_handle] = message->data.result;
        }
        const auto found = _ended.find(easy);
        return found == _ended.end() ? std::nullopt : std::optional(found->second);
    }

private:
    CURLM* _multi = curl_multi_init();
    std::map<CURL*, CURLcode> _ended;
};

namespace {

constexpr long MAX_REDIRECTS = 5;

std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0))
        return {};
    std::string host = part;
    curl_free(part);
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
    }

    ~CurlTransfer() override {
        _pool->remove(_easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool poll() override {
        const auto code = _pool->advance(_easy);
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _result.status = static_cast<int>(status);
        if (!code)
            return false;

        if (*code != CURLE_OK) {
            _result.error = classify(*code);
            _result.errorText =
                _result.error == HttpError::TooLarge ? "The answer is too large" : curl_easy_strerror(*code);
        } else if (status / 100 != 2) {
            _result.error = HttpError::Status;
            _result.errorText = "HTTP " + std::to_string(status);
        }
        return true;
    }

private:
    template <typename T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    void setBody(const HttpRequest& request) {
        _headers = curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/octet-stream"), "Expect:");
        set(CURLOPT_HTTPHEADER, _headers);
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    // Reading the whole bundle would stall a frame; from the folder, only the one issuer is read.
    void trustSystemAuthorities() {
        const char* folder = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_CAPATH, &folder);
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
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
};

}  // namespace

std::shared_ptr<CurlPool> makeCurlPool() {
    return std::make_shared<CurlPool>();
}

std::unique_ptr<Transfer> startCurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request,
                                            const PinnedCertificate& pinned) {
    return std::make_unique<CurlTransfer>(std::move(pool), request, pinned);
}

}  // namespace brannoc
