#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}

namespace game {

class NtfResetStorage;
class ServerAPI;
class WindowsList;

// The server holds another progress than this device: the player chooses. Confirming
// takes the server's progress (the storage is reset, the change log emptied and the
// offered synchronisation token set before the choice goes out); cancelling or closing
// keeps the device's progress. The choice goes to the server with the same key.
class SelectAccount {
public:
    static constexpr const char* THEIR = "their";
    static constexpr const char* MINE = "mine";

    void inject(platform::mvc::Injector& in);
    void execute(const platform::core::Value& choice);

    // The keys of the window's texts for the server's reason ("another_progress", ...).
    static std::string titleKey(const std::string& reason) { return "social/" + reason + "/title"; }
    static std::string messageKey(const std::string& reason) { return "social/" + reason + "/message"; }

    // The template with its first "_level_" and first "_date_" filled in; the date is
    // now less `sinceLastOnline`, as day.month.year without leading zeros (5.3.2024). A
    // `sinceLastOnline` that is missing, not a number or gives no date from the years 1
    // to 9999 leaves the date out.
    static std::string fillMessage(std::string message, const platform::core::Value& progress,
                                   const platform::core::Clock& clock);

private:
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfResetStorage> _ntfResetStorage;
    std::shared_ptr<platform::core::Clock> _clock;
};

}  // namespace game
