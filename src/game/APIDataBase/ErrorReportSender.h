#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/APIDataBase/ErrorReportContext.h"
#include "game/APIDataBase/ServerSettings.h"
#include "platform/runtime/WebClient.h"

namespace game {

// Sends one plain-text error report to the error-collection endpoint, fire and
// forget: nothing is read back and a report that cannot be sent is dropped. The
// message is sent as given except that the values of tokens, keys and signatures
// in it are masked, and a very long message is cut.
class ErrorReportSender {
public:
    static constexpr const char* APPLICATION = "quennet";
    static constexpr size_t MAX_MESSAGE_BYTES = 16 * 1024;

    // `endpoint` is the base address; reports go to its root path.
    ErrorReportSender(platform::runtime::WebClient& web, const ErrorReportContext& context,
                      std::string endpoint = ServerSettings::current().errorUrl());

    void sendReport(const std::string& message);

    // "application=quennet&build=<build version>&server=...&platform=...&identifier=...&message=\n" and the
    // message.
    std::string body(const std::string& message) const;
    // The message with secret values masked, cut to MAX_MESSAGE_BYTES on a character boundary.
    static std::string cleanMessage(std::string_view message);

private:
    std::string snid() const;

    platform::runtime::WebClient& _web;
    const ErrorReportContext& _context;
    std::string _endpoint;
};

}  // namespace game
