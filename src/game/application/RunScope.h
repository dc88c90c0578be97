#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerSettings.h"
#include "game/model/sound/AudioAsset.h"
#include "platform/core/Clock.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

// The process-wide state of one run of the game. Made, it installs in this order: the
// application folders (the storage folder seeded), the launch parameters, the server
// settings, the local store registry, the device's language in the runtime info and the
// formatter's clock, the store of the sounds every start plays (which keeps each sound
// loaded for the rest of the run), and starts the server client's class state afresh. Gone, it puts
// each back as it found it, in the reverse order; an error half-way through the
// installation undoes what was installed before it. So a second run in the same process
// starts from the state the first one found.
class RunScope {
public:
    struct Settings {
        std::filesystem::path application;
        std::filesystem::path storage;
        platform::runtime::LaunchParameters::Table parameters;
        ServerSettings servers;
        // The device's language as a locale ("de_DE" reads as "de"); none keeps the
        // device's own.
        std::optional<std::string> language;
    };

    // `clock` must outlive the scope: the stores and the formatter read it.
    RunScope(Settings settings, const platform::core::Clock& clock);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    // Flushes every store it has opened when the scope goes.
    platform::runtime::LocalStoreRegistry& stores() { return *_stores; }

private:
    // Runs the step's installation and keeps its undoing for the end.
    void install(const std::function<void()>& step, std::function<void()> undo);
    void uninstall() noexcept;

    std::unique_ptr<platform::runtime::LocalStoreRegistry> _stores;
    std::unique_ptr<AudioAsset::Store> _sounds;
    std::vector<std::function<void()>> _undo;
};

}  // namespace game
