#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/FormEncoding.h"

namespace platform::runtime {

class WebClient;

// One web request: what to send and who hears the outcome. Build it, then hand it to
// a WebClient, which keeps it alive until it ends, so a caller may drop its pointer
// at once (fire and forget). Exactly one of the two callbacks runs, once, on the loop
// thread, never inside `WebClient::send`; both are released afterwards, so a callback
// may hold the request without keeping it alive for ever. A cancelled request runs
// neither.
class WebRequest {
    struct Key {
        explicit Key() = default;
    };

public:
    enum class Method { Get, Post };
    enum class State { Idle, Running, Completed, Failed, Cancelled };

    // An answer with a 2xx status.
    struct Response {
        long status = 0;
        std::string body;
    };

    // Everything else: no answer (I/O), the idle time-out, a refused address or a TLS
    // failure (security), or an answer whose status is outside 2xx, whose body is kept.
    struct Failure {
        enum class Kind { Io, Timeout, Security };
        Kind kind = Kind::Io;
        long status = 0;  // 0 when no answer arrived
        std::string body;
        std::string message;
    };

    using Headers = std::vector<std::pair<std::string, std::string>>;
    using CompleteCallback = std::function<void(const Response&)>;
    using FailureCallback = std::function<void(const Failure&)>;

    static constexpr const char* TEXT_TYPE = "text/plain; charset=utf-8";
    static constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
    static constexpr const char* FORM_TYPE = "application/x-www-form-urlencoded; charset=utf-8";

    static std::shared_ptr<WebRequest> create(Method method, std::string url);
    WebRequest(Key, Method method, std::string url);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Replaces a header of the same name (names compare without case). A header may
    // be sent with an empty value.
    WebRequest& setHeader(const std::string& name, std::string value);
    // A query pair, form-encoded and appended to the address in the order added.
    WebRequest& addQuery(std::string name, std::string value);
    WebRequest& setBody(std::string body, std::string contentType);
    WebRequest& setTextBody(std::string text) { return setBody(std::move(text), TEXT_TYPE); }
    WebRequest& setJsonBody(std::string json) { return setBody(std::move(json), JSON_TYPE); }
    WebRequest& setFormBody(const FormPairs& pairs) {
        return setBody(FormEncoding::encode(pairs), FORM_TYPE);
    }
    // The request fails with a time-out when nothing moves in either direction for
    // this long, on the loop's clock. 0 (the default) waits for ever.
    WebRequest& setIdleTimeoutMs(double ms);
    // Asks every cache on the way for a fresh answer ("Cache-Control: no-cache").
    WebRequest& setNoCache(bool noCache = true);
    // Sends the request at most once. libcurl sends a request again on a fresh
    // connection when a reused one closes without an answer; a request with effects on
    // the server must not arrive twice, so this one goes out on a connection of its own
    // that is closed afterwards, and such a close fails it (Io).
    WebRequest& setSendOnce(bool sendOnce = true);
    // The request fails (Io) as soon as the answer's body grows past this many bytes,
    // without keeping what arrived. 0 (the default) takes any size.
    WebRequest& setMaxResponseBytes(size_t bytes);
    WebRequest& onComplete(CompleteCallback callback);
    WebRequest& onFailure(FailureCallback callback);

    // Stops a running request; no callback runs afterwards. Ignored once it has ended.
    void cancel();

    Method method() const { return _method; }
    const std::string& url() const { return _url; }
    // The url with the query pairs appended.
    std::string address() const;
    // The headers as sent: those set, then the body's content type and the cache
    // header where no header of that name was set.
    Headers headers() const;
    const std::string& body() const { return _body; }
    double idleTimeoutMs() const { return _idleTimeoutMs; }
    size_t maxResponseBytes() const { return _maxResponseBytes; }
    bool sendOnce() const { return _sendOnce; }
    State state() const { return _state; }

    // Scheme, host, port and path only: the query, fragment and user information of
    // an address may carry secrets and never reach a log.
    static std::string loggableAddress(std::string_view address);

private:
    friend class WebClient;

    bool hasHeader(std::string_view name) const;

    Method _method;
    std::string _url;
    FormPairs _query;
    Headers _headers;
    std::string _body;
    std::string _contentType;
    double _idleTimeoutMs = 0;
    size_t _maxResponseBytes = 0;
    bool _noCache = false;
    bool _sendOnce = false;
    CompleteCallback _onComplete;
    FailureCallback _onFailure;
    State _state = State::Idle;
    WebClient* _client = nullptr;  // set while running
};

}  // namespace platform::runtime
