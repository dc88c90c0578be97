#pragma once

#include <memory>
#include <string>

#include "game/APIDataBase/ErrorReportContext.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/model/assets/AssetTasksFabricMobileImpl.h"
#include "game/model/assets/download/AssetsImpl.h"
#include "game/model/assets/download/TaskType.h"
#include "game/model/assets/download/task/TaskFactoryInternal.h"
#include "game/model/assets/download/task/TaskFactoryInternalStore.h"
#include "game/model/assets/download/task/TaskFactoryPlatform.h"
#include "game/model/assets/download/task/TaskFactoryWeb.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfAssetsStatusChanged.h"
#include "game/notify/NtfConnectionProblem.h"
#include "game/notify/NtfResourceAdded.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/notify/NtfResourceReferRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Clock.h"
#include "platform/mvc/Injector.h"
#include "platform/native/ZipDownloader.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"

namespace testsupport {

// The asset loader over a plain injector, mapped as the game's configurations map it:
// the resource notifications and NtfConnectionProblem, the root scope of templates, the
// actor injector, the four task factories, the device's task maker, the zip downloader
// and a report sender to `reportsUrl` (nothing listens there by default). The injector
// must already map the loop, the environment and, for web tasks, the clock; the loader
// is registered as the context would register it.
class AssetLoaderMappings {
public:
    AssetLoaderMappings(platform::mvc::Injector& in, std::string reportsUrl = "http://127.0.0.1:1") {
        using namespace game;
        const auto loop = in.getInstance<platform::runtime::EventLoop>();
        if (!in.hasMapping<platform::mvc::Injector>()) in.map<platform::mvc::Injector>().toValue(in);
        in.map<ActorInjector>().asSingleton();
        mapOnce<NtfResourceAdded>(in);
        mapOnce<NtfResourceRemoved>(in);
        mapOnce<NtfResourceReferRemoved>(in);
        mapOnce<NtfResourceReferCompleted>(in);
        mapOnce<NtfAssetsLoadProgress>(in);
        mapOnce<NtfAssetsStatusChanged>(in);
        mapOnce<NtfConnectionProblem>(in);
        mapOnce<AssetEnvironmentRoot>(in);
        if (!in.hasMapping<platform::runtime::WebClient>())
            in.map<platform::runtime::WebClient>().toValue(
                std::make_shared<platform::runtime::WebClient>(*loop));
        web = in.getInstance<platform::runtime::WebClient>();
        reports = std::make_shared<ErrorReportSender>(*web, _context, std::move(reportsUrl));
        in.map<ErrorReportSender>().toValue(reports);
        downloader = std::make_shared<platform::native::ZipDownloader>(*loop, *web);
        in.map<platform::native::ZipDownloader>().toValue(downloader);
        if (!in.hasMapping<AssetTasksFabric>())
            in.map<AssetTasksFabric>().toSingleton<AssetTasksFabricMobileImpl>();
        in.map<ITaskFactory>(TaskType::INTERNAL.name()).toType<TaskFactoryInternal>();
        in.map<ITaskFactory>(TaskType::INTERNAL_STORE.name()).toType<TaskFactoryInternalStore>();
        in.map<ITaskFactory>(TaskType::WEB.name()).toType<TaskFactoryWeb>();
        in.map<ITaskFactory>(TaskType::PLATFORM.name()).toType<TaskFactoryPlatform>();
        in.map<Assets>().toSingleton<AssetsImpl>();
        loader = std::static_pointer_cast<AssetsImpl>(in.getInstance<Assets>());
        loader->register_();
    }

    std::shared_ptr<platform::runtime::WebClient> web;
    std::shared_ptr<game::ErrorReportSender> reports;
    std::shared_ptr<platform::native::ZipDownloader> downloader;
    std::shared_ptr<game::AssetsImpl> loader;

private:
    template <class N>
    static void mapOnce(platform::mvc::Injector& in) {
        if (!in.hasMapping<N>()) in.map<N>().asSingleton();
    }

    // Reports of a test name no server configuration, player or network.
    struct NoContext final : game::ErrorReportContext {
        std::string configuration() const override { return {}; }
        std::string userId() const override { return {}; }
        std::string socialNetwork() const override { return {}; }
    } _context;
};

}  // namespace testsupport
