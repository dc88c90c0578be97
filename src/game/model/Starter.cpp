/*
 * Runs the start as a chain of callbacks: the server address, the reachability probe, the
 * maintenance file, then the preload location or the maintenance stop. Each step begins from the
 * end of the one before, so nothing here blocks. Failures along the way lead on to the preloader;
 * the one outcome that holds it back is a valid window around the current time.
 */
#include "game/model/Starter.h"

#include <optional>
#include <string>

#include "game/APIDataBase/InternetMonitor.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/model/Environment.h"
#include "game/model/GlobalFaderFactory.h"
#include "game/model/MaintenanceTime.h"
#include "game/model/data/Statistics.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfConnectionLost.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;

// Defined here, where InternetMonitor is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
Starter::Starter() = default;

Starter::~Starter() {
    // Set only while the file is on its way, as both outcomes reset it.
    if (_techRequest) _techRequest->cancel();
}

void Starter::inject(platform::mvc::Injector& in) {
    in.fill(_ntfConnectionLost, _currentScreen, _server, _environment, _web, _clock, _displayList, _faders);
}

void Starter::register_() {
    // First: the probe goes to the address this settles.
    _server->checkServer();
    // The address is read through a function when the monitor asks for it, not copied here.
    _monitor = std::make_unique<InternetMonitor>(*_web, [] { return RequestBuilder::serverURL(); });
    _monitor->check(_life.guard([this](bool reachable) { probed(reachable); }));
}

void Starter::probed(bool reachable) {
    // Runs for either result of the probe, before the preloader can open.
    _server->initAPI();
    // Without a connection the maintenance file isn't asked for, and play isn't blocked.
    if (!reachable) {
        startPreloader();
        return;
    }
    _techRequest = platform::runtime::WebRequest::create(platform::runtime::WebRequest::Method::Get,
                                                         _environment->localDataRoot() + TECH_FILE);
    // A cached copy could hold an old window, or miss a new one.
    _techRequest->setNoCache();
    _techRequest->setIdleTimeoutMs(TECH_FILE_TIMEOUT_MS);
    _techRequest->onComplete(_life.guard(
        [this](const platform::runtime::WebRequest::Response& response) { techFileArrived(response.body); }));
    _techRequest->onFailure(_life.guard([this](const platform::runtime::WebRequest::Failure& failure) {
        if (failure.kind == platform::runtime::WebRequest::Failure::Kind::Timeout)
            platform::core::Log::warning("Starter: the maintenance file did not arrive within " +
                                         std::to_string(static_cast<int>(TECH_FILE_TIMEOUT_MS)) +
                                         " ms and counts as no window");
        else
            platform::core::trace(std::string("Starter: no maintenance file (") + failure.message + ")");
        // Dropped before going on, so the destructor has no finished request to cancel.
        _techRequest.reset();
        startPreloader();
    }));
    _web->send(_techRequest);
}

void Starter::techFileArrived(const std::string& body) {
    _techRequest.reset();
    if (blocksPlay(body, static_cast<double>(_clock->nowMs()))) {
        _ntfConnectionLost->dispatch(NtfConnectionLost::TECH_STOP, nullptr, std::nullopt);
        // The start ends here: the preload location is not opened, and nothing in this class tries
        // again.
        return;
    }
    startPreloader();
}

namespace {

// The member's time; a value that is there but gives no valid time is logged.
std::optional<double> readTime(const Value& file, const char* member) {
    const Value value = file.get(member);
    const auto time = parseMaintenanceTime(value);
    // A missing member passes silently, since a file without a window is ordinary; a value that is
    // present but unreadable is worth a warning.
    if (!time && !value.isUndefined())
        platform::core::Log::warning(std::string("Starter: the maintenance file's ") + member + " " +
                                     value.toJson() + " is no valid time and counts as no window");
    return time;
}

}  // namespace

// Both bounds are exclusive. With a start of 1000000 and an end of 2000000, the 300000 ms of lead
// block from 700001 to 1999999; 700000 and 2000000 are free.
bool Starter::blocksPlay(const std::string& techJson, double nowMs) {
    Value file;
    try {
        file = Value::fromJson(techJson);
    } catch (const platform::core::Error& e) {
        platform::core::Log::warning("Starter: the maintenance file is not JSON and counts as no window: " +
                                     e.message());
        return false;
    }
    // Both members are read before either is tested, so two bad values give two warnings.
    const auto start = readTime(file, "start_time");
    const auto end = readTime(file, "end_time");
    // Half a window is no window: a start without an end would otherwise block for good.
    if (!start || !end) return false;
    return nowMs > *start - BLOCK_AHEAD_MS && nowMs < *end;
}

// Reached from three places: an unreachable server, a failed file request, and a file that doesn't
// block.
void Starter::startPreloader() {
    Statistics::init();
    _currentScreen->changeLocation(LocationType::PRELOAD);
    _displayList->stage().addChild(_faders->createFader());
}

}  // namespace game
