/*
 * Collects what a request should send and tracks its state from Idle to an end state. The setters
 * store their parts and return the request for chaining; address() and headers() put the parts
 * together when WebClient::send() asks for them. WebClient changes _state and _client directly,
 * and cancel() uses both to withdraw from it.
 */
#include "platform/runtime/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/WebClient.h"

namespace platform::runtime {

namespace {

// The sizes are compared first, so std::equal cannot run past the end of `b`.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// make_shared needs a public constructor; the private Key keeps other code from calling it, so
// requests are made here and can be shared.
std::shared_ptr<WebRequest> WebRequest::create(Method method, std::string url) {
    return std::make_shared<WebRequest>(Key{}, method, std::move(url));
}

WebRequest::WebRequest(Key, Method method, std::string url) : _method(method), _url(std::move(url)) {}

WebRequest& WebRequest::setHeader(const std::string& name, std::string value) {
    for (auto& header : _headers) {
        if (sameName(header.first, name)) {
            // Keeps the header's place in the order but takes the new spelling of its name.
            header = {name, std::move(value)};
            return *this;
        }
    }
    _headers.emplace_back(name, std::move(value));
    return *this;
}

WebRequest& WebRequest::addQuery(std::string name, std::string value) {
    _query.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::setBody(std::string body, std::string contentType) {
    _body = std::move(body);
    _contentType = std::move(contentType);
    return *this;
}

WebRequest& WebRequest::setIdleTimeoutMs(double ms) {
    // A negative limit becomes 0, which means none: -50 gives 0.
    _idleTimeoutMs = std::max(0.0, ms);
    return *this;
}

WebRequest& WebRequest::setMaxResponseBytes(size_t bytes) {
    _maxResponseBytes = bytes;
    return *this;
}

WebRequest& WebRequest::setSendOnce(bool sendOnce) {
    _sendOnce = sendOnce;
    return *this;
}

WebRequest& WebRequest::setNoCache(bool noCache) {
    _noCache = noCache;
    return *this;
}

WebRequest& WebRequest::onComplete(CompleteCallback callback) {
    _onComplete = std::move(callback);
    return *this;
}

WebRequest& WebRequest::onFailure(FailureCallback callback) {
    _onFailure = std::move(callback);
    return *this;
}

// An Idle request can be cancelled too, and can then no longer be sent. If its outcome is already
// gathered, the state alone makes deliver() skip it.
void WebRequest::cancel() {
    if (_state != State::Running && _state != State::Idle) return;
    _state = State::Cancelled;
    _onComplete = nullptr;
    _onFailure = nullptr;
    if (WebClient* client = _client) {
        _client = nullptr;
        // Must stay last: the client may hold the final share, and then this object is gone on
        // return.
        client->abandon(*this);
    }
}

std::string WebRequest::address() const {
    if (_query.empty()) return _url;
    const std::string query = FormEncoding::encode(_query);
    const size_t fragment = _url.find('#');
    std::string base = _url.substr(0, fragment);
    base += base.find('?') == std::string::npos ? '?' : '&';
    base += query;
    if (fragment != std::string::npos) base += _url.substr(fragment);
    return base;
}

bool WebRequest::hasHeader(std::string_view name) const {
    return std::any_of(_headers.begin(), _headers.end(),
                       [&](const auto& h) { return sameName(h.first, name); });
}

WebRequest::Headers WebRequest::headers() const {
    Headers all = _headers;
    if (!_contentType.empty() && !hasHeader("Content-Type")) all.emplace_back("Content-Type", _contentType);
    if (_noCache && !hasHeader("Cache-Control")) all.emplace_back("Cache-Control", "no-cache");
    return all;
}

std::string WebRequest::loggableAddress(std::string_view address) {
    std::string_view rest = address.substr(0, std::min(address.find('?'), address.find('#')));
    std::string out;
    const size_t scheme = rest.find("://");
    if (scheme != std::string_view::npos) {
        out.append(rest.substr(0, scheme + 3));
        rest.remove_prefix(scheme + 3);
    }
    const size_t pathStart = std::min(rest.find('/'), rest.size());
    // Looks only before the path, so "/a@b" keeps its "@"; the last one counts, in case the user
    // information holds another.
    const size_t at = rest.substr(0, pathStart).rfind('@');
    if (at != std::string_view::npos) rest.remove_prefix(at + 1);
    out.append(rest);
    return out;
}

}  // namespace platform::runtime
