#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerSettings.h"
#include "platform/runtime/LaunchParameters.h"

namespace game {

// How the executable was asked to run.
struct LaunchOptions {
    bool headless = false;
    uint64_t frames = 0;  // 0: until the game quits
    // Headless: where the virtual clock starts, ms since the epoch (none: its default).
    std::optional<int64_t> clockStartMs;
    std::optional<std::string> screenshot;
    std::optional<std::string> script;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> storageDir;
    std::optional<std::filesystem::path> appDir;
    // `--env KEY=VALUE` pairs and `--data-root URL` under the empty key.
    platform::runtime::LaunchParameters::Table parameters;
    // The game-server deployments and the error endpoint: the build's, or `--server`
    // and `--error-url`.
    ServerSettings servers;
    // The command line as given, program first: a process restart runs it again.
    std::vector<std::string> arguments;
};

// One run of the game on this machine: sets up the folders, the local stores, the clock
// and the loop, a window or a headless surface, the native stage and the native SDKs,
// then creates the application and turns the loop until the game quits, --frames have
// run, or the script has ended.
//
// A headless run has a virtual clock and restarts the game inside the process; a window
// run has the system clock and restarts by running the executable again.
class Launcher {
public:
    // The offer wall's SDK key comes from this variable of the process environment.
    static constexpr const char* OFFER_WALL_KEY_VARIABLE = "KESTROVA_OFFER_WALL_KEY";
    // The `--env` parameter naming the notification whose tap started the game.
    static constexpr const char* LAUNCH_NOTIFICATION = "launch_notification";
    // The stand-in's count of alarm ids, in the storage folder.
    static constexpr const char* ALARM_FILE = "notification-alarms";
    // The attribution SDK's developer key and the App Store application id it is given.
    static constexpr const char* ATTRIBUTION_KEY_VARIABLE = "KESTROVA_ATTRIBUTION_KEY";
    static constexpr const char* APP_STORE_ID_VARIABLE = "KESTROVA_APP_STORE_ID";

    explicit Launcher(LaunchOptions options) : _options(std::move(options)) {}

    // The exit status: 0, 1 when the script failed or did not end (the reason is
    // printed), or the status the application exited with. Other failures throw.
    int run();

private:
    LaunchOptions _options;
};

}  // namespace game
