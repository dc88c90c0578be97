#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/download/AssetsImpl.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "game/model/assets/download/task/ITaskFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/AssetLoaderMappings.h"
#include "support/TempDir.h"
#include "support/TurnUntil.h"

namespace loadertest {

// A refer that lists what it is given and records what it gets.
class TestRefer : public game::IResourceRefer {
public:
    explicit TestRefer(std::vector<game::ResourceParam> wanted = {}) : requests(std::move(wanted)) {}
    void resourceList(std::vector<game::ResourceParam>& list) override {
        list.insert(list.end(), requests.begin(), requests.end());
    }
    void resourcesComplete(const Items& dictionary) override {
        ++calls;
        received = dictionary;
        if (!failWith.empty()) throw platform::core::Error(failWith);
    }

    std::vector<game::ResourceParam> requests;
    int calls = 0;
    Items received;
    std::string failWith;
};

// A task that the test ends: it records its start and completes when told.
class ManualTask : public game::AssetTask {
public:
    using AssetTask::AssetTask;
    void register_() override { started = true; }
    void finish(const std::string& bytes) {
        setProgress(1);
        setData(game::AssetData::bytes(
            platform::core::Value::bytes(platform::core::Value::Bytes(bytes.begin(), bytes.end()))));
        fireComplete();
    }
    void progressTo(double fraction) { reportProgress(fraction); }
    bool started = false;
};

// Makes manual tasks and keeps them, in creation order.
class ManualFactory : public game::ITaskFactory {
public:
    std::shared_ptr<game::AssetTask> createAssetTask(const game::AssetUrl& url,
                                                     const game::ResourceType& type, bool inBackground,
                                                     const platform::core::Value&) override {
        tasks.push_back(std::make_shared<ManualTask>(url, type, inBackground));
        return tasks.back();
    }
    std::vector<std::shared_ptr<ManualTask>> tasks;
};

// The loader over a fresh application and storage folder, with a loopback dev server
// that collects its reports and serves the folder "server" as the asset server.
struct LoaderFixture : ::testing::Test {
    LoaderFixture();
    ~LoaderFixture() override;
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    devserver::DevServer server{[this] {
        devserver::DevServer::Options options;
        options.pollHoldMs = 100;
        options.assetsDir = (dir / "server").string();
        return options;
    }()};
    platform::mvc::Injector in;
    std::unique_ptr<testsupport::AssetLoaderMappings> mappings;
    std::shared_ptr<game::AssetsImpl> assets;

    void SetUp() override;
    void TearDown() override;

    // Replaces the factory of a task type with manual tasks.
    std::shared_ptr<ManualFactory> manual(const game::TaskType& type = game::TaskType::PLATFORM);
    void write(const std::filesystem::path& file, const std::string& text);
    void turns(int count = 3);
    // The report bodies' messages received so far, waiting up to a second for `count`.
    std::vector<std::string> reports(size_t count = 0);
    static std::string text(const platform::core::Value& bytes);
};

}  // namespace loadertest
