#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "support/AssetLoaderMappings.h"

namespace testsupport {

// The game's asset loader over a folder of project files, as the storage folder the
// game reads them from: loads a project file, its includes merged by the JSON request,
// by turning the loop.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::filesystem::path& storage,
                           const std::filesystem::path& application = {}) {
        platform::runtime::ApplicationFolders::install(platform::runtime::ApplicationFolders(
            application.empty() ? storage / "app" : application, storage));
        _in.map<platform::runtime::EventLoop>().toValue(_loop);
        _in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        _in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        _in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        _in.map<platform::core::Clock>().toValue(_clock);
        _assets = std::make_unique<AssetLoaderMappings>(_in);
        _root = _in.getInstance<game::AssetEnvironmentRoot>();
    }

    // What the game's project-file loader answers for the file; fails when it never answers.
    game::ProjectFileLoader::Result result(const std::string& address) {
        std::optional<game::ProjectFileLoader::Result> answer;
        const auto loader = std::make_shared<game::ProjectFileLoader>(_in.getInstance<game::Assets>());
        loader->load(address, [&](const game::ProjectFileLoader::Result& r) { answer = r; });
        for (int turn = 0; !answer && turn < 1000; ++turn) _loop->turn();
        if (!answer) throw platform::core::Error("no answer for " + address);
        return *answer;
    }
    // The merged payload of the file; fails with the loader's message.
    platform::core::Value load(const std::string& address) {
        const auto answer = result(address);
        if (!answer.ok()) throw platform::core::Error(answer.error);
        return answer.payload;
    }

    // The scope of a file's records: its root, the root scope above, the environment's
    // variables as custom arguments.
    std::shared_ptr<game::AssetEnvironment> scope(const std::string& root) {
        return game::ProjectFile::scopeFor(root, _root, _in.getInstance<game::Environment>()->proxy());
    }

    platform::mvc::Injector& injector() { return _in; }
    void turns(int count) {
        for (int turn = 0; turn < count; ++turn) _loop->turn();
    }

private:
    platform::core::VirtualClock _clock;
    std::shared_ptr<platform::runtime::EventLoop> _loop =
        std::make_shared<platform::runtime::EventLoop>(_clock);
    platform::mvc::Injector _in;
    std::unique_ptr<AssetLoaderMappings> _assets;
    std::shared_ptr<game::AssetEnvironmentRoot> _root;
};

}  // namespace testsupport
