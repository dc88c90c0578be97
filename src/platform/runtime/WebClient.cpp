/*
 * Turns WebRequest objects into libcurl transfers and brings their outcomes back on the event
 * loop. send() checks the address and headers, then either adds a Transfer to the multi handle or
 * queues the request as refused. On a later turn poll() lets libcurl work, gathers refused, ended
 * and idle requests as Outcome values, and passes them to deliver(), which runs the callbacks. A
 * request points back through _client while the client holds it, so that cancel() can reach
 * abandon(); the pointer is cleared when the request leaves.
 */
#include "platform/runtime/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::runtime {

namespace {

constexpr std::array<const char*, 3> LOOPBACK_HOSTS = {"127.0.0.1", "localhost", "[::1]"};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Copies the part out and frees libcurl's string. A part that is absent gives an empty text, so
// callers can compare without an error check.
std::string part(CURLU* url, CURLUPart which) {
    char* value = nullptr;
    if (curl_url_get(url, which, &value, 0) != CURLUE_OK || !value) return {};
    std::string out = value;
    curl_free(value);
    return out;
}

bool isLoopbackHttp(CURLU* url) {
    if (lower(part(url, CURLUPART_SCHEME)) != "http") return false;
    const std::string host = lower(part(url, CURLUPART_HOST));
    return std::find(LOOPBACK_HOSTS.begin(), LOOPBACK_HOSTS.end(), host) != LOOPBACK_HOSTS.end();
}

// Parses into `url` (which curl then uses as is, so the address checked is the one
// requested) and answers why it is refused, or an empty text.
std::string checkInto(CURLU* url, const std::string& address) {
    // With no flags libcurl demands a scheme, so "example.com/a" ends here as malformed. A scheme
    // that libcurl parses but this client does not serve gets as far as the last return.
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return "malformed address: " + WebRequest::loggableAddress(address);
    const std::string scheme = lower(part(url, CURLUPART_SCHEME));
    if (scheme == "https") return {};
    if (scheme == "http") {
        if (isLoopbackHttp(url)) return {};
        return "plain http is allowed only to loopback hosts (127.0.0.1, localhost, ::1), not " +
               part(url, CURLUPART_HOST) + "; use https";
    }
    return "unsupported scheme \"" + scheme + "\"";
}

// Decides whether conclude() reports a libcurl error as Security or as Io. A protocol libcurl
// refuses counts as Security, like an address refused in send().
bool isSecurityCode(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return true;
        default:
            return false;
    }
}

const char* methodName(WebRequest::Method method) {
    return method == WebRequest::Method::Post ? "POST" : "GET";
}

// A header goes to libcurl as one raw line, so a line break inside it would start another header.
bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// State of one transfer. libcurl keeps raw pointers to this object and its error buffer, so it
// lives behind a unique_ptr: moving that into the map leaves the address unchanged. It must be
// taken off the multi handle before it is destroyed, which release() and the client's destructor
// see to.
struct WebClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    curl_slist* headers = nullptr;
    const core::Clock* clock = nullptr;
    std::string logName;  // "GET http://host/path"
    std::string received;
    bool tooLarge = false;
    // Milliseconds on the loop's monotonic clock; poll() measures the idle time from here.
    double lastActivity = 0;
    curl_off_t uploaded = 0;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
        // Freed after the easy handle, which was set to use this url.
        if (url) curl_url_cleanup(url);
    }

    void touch() { lastActivity = clock->monotonicMs(); }

    // Tests the limit before storing. With a limit of 100 and 90 bytes held, a chunk of 10 is
    // kept, while one of 20 would make 110 and ends the transfer.
    static size_t onData(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t limit = transfer->request->maxResponseBytes();
        if (limit > 0 && transfer->received.size() + size * count > limit) {
            // Anything but the size given makes libcurl end the transfer.
            transfer->tooLarge = true;
            transfer->received.clear();
            return 0;
        }
        transfer->received.append(data, size * count);
        transfer->touch();
        return size * count;
    }
    // Headers are not stored; their arrival only restarts the idle time.
    static size_t onHeader(char*, size_t size, size_t count, void* self) {
        static_cast<Transfer*>(self)->touch();
        return size * count;
    }
    // libcurl calls this repeatedly even when nothing moves, so only a changed upload count is
    // activity. Downloaded data is noticed in onData() and onHeader().
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploadedNow) {
        auto* transfer = static_cast<Transfer*>(self);
        if (uploadedNow != transfer->uploaded) {
            transfer->uploaded = uploadedNow;
            transfer->touch();
        }
        return 0;
    }
};

// Result of one request, detached from its Transfer. It holds a share of the request, which
// therefore survives release() until its callback has run. `completed` tells which of response and
// failure is filled.
struct WebClient::Outcome {
    std::shared_ptr<WebRequest> request;
    bool completed = false;
    WebRequest::Response response;
    WebRequest::Failure failure;
};

WebClient::WebClient(EventLoop& loop) : _loop(loop) {
    static std::once_flag globalInit;
    // libcurl's global set-up belongs to the process, so further clients skip it.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    if (!_multi) throw core::Error("web: cannot create a transfer handle");
    _poller = _loop.addPoller([this] { poll(); });
}

WebClient::~WebClient() {
    // The poller captures `this`, so it goes before anything it uses.
    _loop.removeHook(_poller);
    for (auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(_multi, easy);
        WebRequest& request = *transfer->request;
        // Cleared before cancel(), which would otherwise call abandon() and erase from the map
        // this loop is walking.
        request._client = nullptr;
        request.cancel();
    }
    // Destroys the easy handles, already taken off the multi handle, before that is cleaned up.
    _transfers.clear();
    for (auto& [request, failure] : _refused) {
        request->_client = nullptr;
        request->cancel();
    }
    curl_multi_cleanup(_multi);
}

std::string WebClient::checkAddress(const std::string& address) {
    CURLU* url = curl_url();
    std::string reason = checkInto(url, address);
    curl_url_cleanup(url);
    return reason;
}

void WebClient::send(std::shared_ptr<WebRequest> request) {
    if (!request) throw std::invalid_argument("web: no request to send");
    if (request->_state != WebRequest::State::Idle)
        throw core::MessageError("A web request is sent only once");
    // Set before the checks, so a refused request also counts as sent and cannot be sent again.
    request->_state = WebRequest::State::Running;
    request->_client = this;

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->clock = &_loop.clock();
    const std::string address = request->address();
    transfer->logName =
        std::string(methodName(request->method())) + " " + WebRequest::loggableAddress(address);
    transfer->url = curl_url();
    std::string refusal = checkInto(transfer->url, address);
    const WebRequest::Headers headers = request->headers();
    // The first reason found is kept: later headers are tested only while `refusal` is empty.
    for (const auto& [name, value] : headers)
        if (refusal.empty() && (hasLineBreak(name) || hasLineBreak(value) || name.empty()))
            refusal = "header \"" + core::Log::redact(name) + "\" holds a line break or no name";
    transfer->easy = refusal.empty() ? curl_easy_init() : nullptr;
    if (refusal.empty() && !transfer->easy) refusal = "cannot create a transfer";
    if (!refusal.empty()) {
        core::Log::warning("web: " + transfer->logName + " refused: " + refusal);
        // Queued rather than reported here, so that no callback runs inside send(). poll()
        // delivers it on a later turn, and the unused Transfer is freed on return.
        _refused.emplace_back(request,
                              WebRequest::Failure{WebRequest::Failure::Kind::Security, 0, {}, refusal});
        return;
    }

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer->url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 302 therefore ends as a normal answer with status 302, which conclude() reports as a
    // failure because it is outside 2xx.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals, which affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only a reused connection is ever sent on again: none is reused for this request.
    if (request->sendOnce()) {
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    // Plain loopback traffic must stay on this machine: no proxy from the environment.
    if (isLoopbackHttp(transfer->url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // libcurl calls the progress function only when this is 0. Without it a long upload would look
    // idle.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (request->method() == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. In the
        // other order libcurl would measure the text itself and stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body().size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->body().c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : headers) {
        // "Name;" is how curl is told to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // A name without a value removes the "Expect: 100-continue" header that libcurl may add to
    // larger posts, and with it the wait for the server's go-ahead.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    // libcurl does not copy this list, so the Transfer owns it until the end.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // Starts the idle time now; left at 0, lastActivity could make the first poll() see a
    // time-out.
    transfer->touch();
    curl_multi_add_handle(_multi, easy);
    core::Log::debug("web: " + transfer->logName);
    _transfers.emplace(easy, std::move(transfer));
}

// Reached from WebRequest::cancel(). A request is either in _transfers or in _refused, so the
// second is searched only when the first has no match. Dropping the entry may destroy the request,
// so it must not be used afterwards.
void WebClient::abandon(WebRequest& request) {
    for (auto it = _transfers.begin(); it != _transfers.end(); ++it) {
        if (it->second->request.get() == &request) {
            core::Log::debug("web: " + it->second->logName + " cancelled");
            release(it->first);
            return;
        }
    }
    std::erase_if(_refused, [&](const auto& entry) { return entry.first.get() == &request; });
}

void WebClient::release(CURL* easy) {
    auto it = _transfers.find(easy);
    if (it == _transfers.end()) return;
    // Must come before the erase, which destroys the easy handle.
    curl_multi_remove_handle(_multi, easy);
    it->second->request->_client = nullptr;
    _transfers.erase(it);
}

// Reads the transfer but does not release it; the caller does that next. Status 204 completes,
// while 404 is an Io failure that keeps its body. A status of 0 means no answer arrived.
WebClient::Outcome WebClient::conclude(Transfer& transfer, int code) {
    Outcome outcome;
    outcome.request = transfer.request;
    const auto result = static_cast<CURLcode>(code);
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK && status >= 200 && status < 300) {
        outcome.completed = true;
        outcome.response = {status, std::move(transfer.received)};
        core::Log::debug("web: " + transfer.logName + " -> " + std::to_string(status));
        return outcome;
    }
    WebRequest::Failure& failure = outcome.failure;
    failure.status = status;
    failure.body = std::move(transfer.received);
    // Tested first, because libcurl reports the stop made by onData() as a mere write error.
    if (transfer.tooLarge) {
        failure.kind = WebRequest::Failure::Kind::Io;
        failure.message =
            "answer larger than " + std::to_string(transfer.request->maxResponseBytes()) + " bytes";
    } else if (result == CURLE_OK) {
        failure.kind = WebRequest::Failure::Kind::Io;
        failure.message = "HTTP status " + std::to_string(status);
    } else {
        // The idle limit is handled in poll(); a time-out here is libcurl's own, such as one while
        // connecting.
        failure.kind = result == CURLE_OPERATION_TIMEDOUT ? WebRequest::Failure::Kind::Timeout
                       : isSecurityCode(result)           ? WebRequest::Failure::Kind::Security
                                                          : WebRequest::Failure::Kind::Io;
        failure.message = curl_easy_strerror(result);
        if (transfer.error[0]) failure.message += std::string(": ") + transfer.error;
    }
    core::Log::info("web: " + transfer.logName + " failed: " + core::Log::redact(failure.message));
    return outcome;
}

void WebClient::poll() {
    if (_transfers.empty() && _refused.empty()) return;
    // Gather first, deliver last: a callback may send, cancel, or destroy this client.
    std::vector<Outcome> outcomes;
    for (auto& [request, failure] : _refused) {
        request->_client = nullptr;
        outcomes.push_back({request, false, {}, std::move(failure)});
    }
    _refused.clear();
    if (!_transfers.empty()) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Copied out because `message` is no longer valid once release() removes the handle.
            const CURLcode result = message->data.result;
            auto it = _transfers.find(easy);
            if (it == _transfers.end()) continue;
            outcomes.push_back(conclude(*it->second, result));
            release(easy);
        }
        const double now = _loop.clock().monotonicMs();
        // Collected first, since release() erases from the map being walked. With a limit of 5000
        // and the last activity at 12000, the request ends at the first turn from 17000 on.
        std::vector<CURL*> idle;
        for (auto& [easy, transfer] : _transfers) {
            const double limit = transfer->request->idleTimeoutMs();
            if (limit > 0 && now - transfer->lastActivity >= limit) idle.push_back(easy);
        }
        for (CURL* easy : idle) {
            Transfer& transfer = *_transfers.at(easy);
            Outcome outcome;
            outcome.request = transfer.request;
            outcome.failure = {
                WebRequest::Failure::Kind::Timeout, 0, std::move(transfer.received),
                "idle for " + std::to_string(static_cast<long>(transfer.request->idleTimeoutMs())) + " ms"};
            // May be a real status, such as 200, when the headers came but the body stalled.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.failure.status);
            core::Log::info("web: " + transfer.logName + " failed: " + outcome.failure.message);
            outcomes.push_back(std::move(outcome));
            release(easy);
        }
    }
    deliver(outcomes);
}

// Static and working on the caller's list alone, so it can go on after a callback destroys the
// client. Requests already gathered then still get their outcome.
void WebClient::deliver(std::vector<Outcome>& outcomes) {
    for (Outcome& outcome : outcomes) {
        WebRequest& request = *outcome.request;
        if (request._state != WebRequest::State::Running) continue;  // cancelled by an earlier callback
        // Moved into locals so that their captures are released at the end of this round, even if
        // the request lives on.
        auto onComplete = std::move(request._onComplete);
        auto onFailure = std::move(request._onFailure);
        request._onComplete = nullptr;
        request._onFailure = nullptr;
        // Set before the callback, so a cancel() from inside it does nothing.
        request._state = outcome.completed ? WebRequest::State::Completed : WebRequest::State::Failed;
        // A throwing callback ends that callback only; the others still hear their outcome.
        try {
            if (outcome.completed && onComplete) onComplete(outcome.response);
            if (!outcome.completed && onFailure) onFailure(outcome.failure);
        } catch (const std::exception& e) {
            core::Log::error(std::string("web: a request callback failed: ") + e.what());
        }
    }
}

}  // namespace platform::runtime
