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

    void SetUp() override {
        std::filesystem::create_directories(dir / "server");
        std::filesystem::create_directories(dir / "storage");
        server.start();
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        platform::runtime::LaunchParameters::set({{"", server.url() + "/quennet/assets_production/"}});
        in.map<platform::core::Clock>().toValue(clock);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        in.getInstance<game::Environment>()->register_();
        mappings = std::make_unique<testsupport::AssetLoaderMappings>(in, server.url());
        assets = mappings->loader;
    }
    void TearDown() override {
        platform::runtime::LaunchParameters::set({});
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::ANDROID_VERSION);
    }

    // Replaces the factory of a task type with manual tasks.
    std::shared_ptr<ManualFactory> manual(const game::TaskType& type = game::TaskType::PLATFORM) {
        auto factory = std::make_shared<ManualFactory>();
        in.unmap<game::ITaskFactory>(type.name());
        in.map<game::ITaskFactory>(type.name()).toValue(factory);
        return factory;
    }
    void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void turns(int count = 3) {
        for (int i = 0; i < count; ++i) loop->turn();
    }
    // The report bodies' messages received so far, waiting up to a second for `count`.
    std::vector<std::string> reports(size_t count = 0) {
        testsupport::turnUntil(
            *loop, [&] { return server.reports().size() >= count; }, std::chrono::milliseconds(2000));
        std::vector<std::string> out;
        for (const auto& report : server.reports()) {
            const std::string body = report["body"];
            const size_t message = body.find("&message=\n");
            out.push_back(message == std::string::npos ? body : body.substr(message + 10));
        }
        return out;
    }
    static std::string text(const platform::core::Value& bytes) {
        if (!bytes.isBytes()) return "<none>";
        return {bytes.asBytes().begin(), bytes.asBytes().end()};
    }
};

}  // namespace loadertest
