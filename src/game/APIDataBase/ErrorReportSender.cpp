/*
 * Builds a plain-text report from the build, the context's current values and the message, and
 * posts it to the endpoint. The context is asked anew for each report and is held by reference,
 * like the web client, so both must outlive the sender.
 */
#include "game/APIDataBase/ErrorReportSender.h"

#include "game/GlobalConst.h"
#include "platform/core/Log.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::runtime::WebRequest;

ErrorReportSender::ErrorReportSender(platform::runtime::WebClient& web, const ErrorReportContext& context,
                                     std::string endpoint)
    : _web(web), _context(context), _endpoint(std::move(endpoint)) {
    while (!_endpoint.empty() && _endpoint.back() == '/') _endpoint.pop_back();
}

std::string ErrorReportSender::snid() const {
    const std::string network = _context.socialNetwork();
    // A guest has no network name and is reported as "offline", in the query and in the body
    // alike.
    return network.empty() ? "offline" : network;
}

std::string ErrorReportSender::cleanMessage(std::string_view message) {
    // Masking comes before the cut, so that the cut cannot split a secret and leave a part the
    // masking no longer recognises.
    std::string clean = platform::core::Log::redact(message);
    if (clean.size() <= MAX_MESSAGE_BYTES) return clean;
    size_t cut = MAX_MESSAGE_BYTES;
    // If a three-byte character starts at 16382, the bytes at 16384 and 16383 are continuations,
    // so the cut moves back to 16382 and the whole character goes.
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 sequence
    const size_t dropped = clean.size() - cut;
    clean.resize(cut);
    clean += "\n[" + std::to_string(dropped) + " more bytes cut]";
    return clean;
}

std::string ErrorReportSender::body(const std::string& message) const {
    const std::string configuration = _context.configuration();
    const std::string userId = _context.userId();
    std::string out = "application=";
    out += APPLICATION;
    out += "&build=";
    out += GlobalConst::BUILD_VERSION;
    out += "&server=" + (configuration.empty() ? std::string("null") : configuration);
    out += "&platform=" + snid();
    out += "&identifier=" + (userId.empty() ? std::string("null") : userId);
    // The message comes last and on its own line, so the "&" and "=" in it cannot be taken for
    // further fields.
    out += "&message=\n" + cleanMessage(message);
    return out;
}

void ErrorReportSender::sendReport(const std::string& message) {
    auto request = WebRequest::create(WebRequest::Method::Post, _endpoint + "/");
    request->addQuery("type", "game_log").addQuery("application", APPLICATION).addQuery("snid", snid());
    request->setTextBody(body(message));
    _web.send(request);
}

}  // namespace game
