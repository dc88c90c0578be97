/*
 * Moves the callbacks set beforehand into the request's own handlers and sends it, so both setters
 * must be called before load.
 */
#include "game/APIDataBase/CustomURLLoader.h"

#include "game/APIDataBase/ErrorReportSender.h"

namespace game {

using platform::runtime::WebRequest;

CustomURLLoader::CustomURLLoader(platform::runtime::WebClient& web, ErrorReportSender* reports)
    : _web(web), _reports(reports) {}

CustomURLLoader& CustomURLLoader::setCompleteCallback(CompleteCallback callback) {
    _complete = std::move(callback);
    return *this;
}

CustomURLLoader& CustomURLLoader::setErrorHandler(ErrorHandler handler) {
    _error = std::move(handler);
    return *this;
}

void CustomURLLoader::load(const std::shared_ptr<WebRequest>& request) {
    request->onComplete([complete = std::move(_complete)](const WebRequest::Response& response) {
        if (complete) complete(response.body);
    });
    // The handler keeps the report sender as a bare pointer, so the sender must outlive the
    // request. The caller's error handler runs before the report goes out.
    request->onFailure([error = std::move(_error), reports = _reports](const WebRequest::Failure& failure) {
        if (error) error();
        if (reports) reports->sendReport(failure.body);
    });
    _web.send(request);
}

}  // namespace game
