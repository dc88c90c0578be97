/*
 * Sends one GET request and turns the body of the answer into the task's bytes. The callbacks are
 * set before send(), and both outcomes end in finish(), which fires the completion and then lets
 * the request go.
 */
#include "game/model/assets/download/task/AssetTaskWebImpl.h"

#include <cmath>

#include "game/APIDataBase/ErrorReportSender.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;
using platform::runtime::WebRequest;

std::string AssetTaskWebImpl::requestAddress(const std::string& fullUrl, double nowMs) {
    // The time is cut to whole milliseconds: "x/a.zip" at 1700.9 gives "x/a.zip?1700".
    return fullUrl + "?" + std::to_string(static_cast<long long>(std::floor(nowMs)));
}

void AssetTaskWebImpl::register_() {
    _request = WebRequest::create(WebRequest::Method::Get, requestAddress(url().fullUrl(), _clock->nowMs()));
    _request->addQuery("cache", "no cache").setHeader("pragma", "no-cache");
    // The request may outlive the task, so each callback tests this before it uses the bare this.
    const std::weak_ptr<AssetTask> weak = weak_from_this();
    _request->onComplete([this, weak](const WebRequest::Response& response) {
        if (weak.expired()) return;
        setProgress(1);
        finish(AssetData::bytes(Value::bytes(Value::Bytes(response.body.begin(), response.body.end()))));
    });
    _request->onFailure([this, weak](const WebRequest::Failure& failure) {
        if (weak.expired()) return;
        // Built only to pair the message with a stack trace for the report.
        const platform::core::Error error(failure.message);
        _reports->sendReport(failureReport(url().url(), error.message(), error.stackTrace()));
        finish(AssetData());
    });
    _web->send(_request);
}

void AssetTaskWebImpl::finish(AssetData data) {
    setData(std::move(data));
    const auto self = shared_from_this();
    fireComplete();
    remove();
}

void AssetTaskWebImpl::remove() {
    if (_request) _request->cancel();
    // Dropping the request makes a second remove() do nothing.
    _request.reset();
}

}  // namespace game
