#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}
namespace platform::display {
class DisplayList;
}
namespace platform::runtime {
class WebClient;
class WebRequest;
}  // namespace platform::runtime

namespace game {

class CurrentScreen;
class Environment;
class InternetMonitor;
class NtfConnectionLost;
class ServerAPI;

// Drives the start once the context stands: settles the game server, probes it, reads
// the maintenance window from the asset server's "tech.json", and then either stops the
// game with the maintenance message or opens the preload location. Play is blocked from
// 5 minutes before the window's start until its end; a file that cannot be loaded or
// read blocks nothing.
class Starter : public IService {
public:
    static constexpr const char* TECH_FILE = "tech.json";
    static constexpr double BLOCK_AHEAD_MS = 5 * 60 * 1000;

    Starter();
    ~Starter() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override {}

    // Opens the preload location behind a new global fader.
    void startPreloader();

    // Whether the maintenance file's text blocks play at `nowMs`.
    static bool blocksPlay(const std::string& techJson, double nowMs);
    // A time of the file: milliseconds since the epoch as a number, or a date-and-time
    // text "YYYY-MM-DD[T| ]HH:MM[:SS[.mmm]]" with "Z", "+HH:MM" or "-HH:MM" (UTC without
    // a zone); none for anything else.
    static std::optional<double> parseTime(const platform::core::Value& value);

private:
    void probed(bool reachable);
    void techFileArrived(const std::string& body);

    std::shared_ptr<NtfConnectionLost> _ntfConnectionLost;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<platform::runtime::WebClient> _web;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::unique_ptr<InternetMonitor> _monitor;
    std::shared_ptr<platform::runtime::WebRequest> _techRequest;
    // The probe's and the request's callbacks do nothing once the starter has gone.
    platform::core::Liveness _life;
};

}  // namespace game
