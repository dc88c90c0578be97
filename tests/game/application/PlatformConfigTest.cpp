#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "devserver/DevServer.h"
#include "game/GlobalConst.h"
#include "game/application/RuntimeConfig.h"
#include "game/application/platform/AndroidConfig.h"
#include "game/application/platform/PlatformConfig.h"
#include "game/model/Environment.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/EnvironmentWeb.h"
#include "game/model/Platform.h"
#include "game/model/assets/AssetTasksFabricMobileImpl.h"
#include "game/model/assets/AssetTasksFabricWebImpl.h"
#include "game/model/assets/IAssetsLoadingStrategy.h"
#include "game/model/assets/MobileAssetsloadingStrategy.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/notify/NtfResourceCheckStarted.h"
#include "game/utils/error/NotImplementsError.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "platform/core/Clock.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/TempDir.h"
#include "support/TurnUntil.h"

using namespace game;
using platform::runtime::RuntimeInfo;

namespace {

// A start's context up to the platform configuration.
struct ConfiguredStart {
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::mvc::Context context;

    explicit ConfiguredStart(std::shared_ptr<PlatformConfig> config) {
        platform::runtime::LaunchParameters::set({});
        context.install<ApplicationMVCSBundle>();
        context.configure(std::make_shared<RuntimeConfig>(clock, loop));
        context.configure(std::move(config));
    }
    platform::mvc::Injector& in() { return context.injector(); }
};

// An Android build that forgot its loading strategy.
class WithoutStrategy : public AndroidConfig {
public:
    ImplementationOf<IAssetsLoadingStrategy> assetLoadingStrategy() const override {
        return PlatformConfig::assetLoadingStrategy();
    }
};

}  // namespace

TEST(PlatformConfig, EachPlatformMapsItsOwnClasses) {
    struct Case {
        const Platform* platform;
        bool webEnvironment;
        bool webTasks;
    };
    for (const Case& c : {Case{&Platform::ANDROID, false, false}, Case{&Platform::IOS, false, false},
                          Case{&Platform::WEB, true, true}}) {
        SCOPED_TRACE(c.platform->name());
        ConfiguredStart start(c.platform->createConfig());
        start.context.initialize();
        platform::mvc::Injector& in = start.in();
        in.map<NtfResourceCheckStarted>().asSingleton();
        EXPECT_EQ(in.getInstance<Platform>().get(), c.platform);
        const auto env = in.getInstance<Environment>();
        EXPECT_EQ(std::dynamic_pointer_cast<EnvironmentWeb>(env) != nullptr, c.webEnvironment);
        EXPECT_EQ(std::dynamic_pointer_cast<EnvironmentAndroid>(env) != nullptr, !c.webEnvironment);
        EXPECT_EQ(env->scaleFactor(), c.webEnvironment ? 2 : 1);
        const auto tasks = in.getInstance<AssetTasksFabric>();
        EXPECT_EQ(std::dynamic_pointer_cast<AssetTasksFabricWebImpl>(tasks) != nullptr, c.webTasks);
        EXPECT_EQ(std::dynamic_pointer_cast<AssetTasksFabricMobileImpl>(tasks) != nullptr, !c.webTasks);
        EXPECT_TRUE(in.hasMapping<DataStorage>());
        // Every platform has a loading strategy, the web build too.
        EXPECT_NE(
            std::dynamic_pointer_cast<MobileAssetsloadingStrategy>(in.getInstance<IAssetsLoadingStrategy>()),
            nullptr);
        EXPECT_EQ(in.getInstance<Environment>(), env) << "one shared instance";
    }
}

TEST(PlatformConfig, AnAccessorLeftUnsetStopsTheStart) {
    ConfiguredStart base(std::make_shared<PlatformConfig>());
    EXPECT_THROW(base.context.initialize(), NotImplementsError);
    EXPECT_FALSE(base.in().hasMapping<Platform>());

    // The mappings before the missing one are made; nothing after it.
    ConfiguredStart partial(std::make_shared<WithoutStrategy>());
    EXPECT_THROW(partial.context.initialize(), NotImplementsError);
    EXPECT_TRUE(partial.in().hasMapping<DataStorage>());
    EXPECT_FALSE(partial.in().hasMapping<IAssetsLoadingStrategy>());
}

TEST(PlatformConfig, TheDeviceStrategyStartsWithThePackCheck) {
    ConfiguredStart start(Platform::ANDROID.createConfig());
    start.context.initialize();
    start.in().map<NtfResourceCheckStarted>().asSingleton();
    int checks = 0;
    start.in().getInstance<NtfResourceCheckStarted>()->add([&] { ++checks; });
    start.in().getInstance<IAssetsLoadingStrategy>()->load();
    EXPECT_EQ(checks, 1);
}

TEST(PlatformConfig, DeviceTasksReadTheFoldersFilesOnALaterTurn) {
    testsupport::TempDir folder;
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
    std::filesystem::create_directories(folder.path() / "storage");
    std::ofstream(folder.path() / "storage" / "tech.json") << "{}";
    ConfiguredStart start(Platform::ANDROID.createConfig());
    start.context.initialize();
    const auto fabric = start.in().getInstance<AssetTasksFabric>();

    struct Outcome {
        platform::core::Value bytes;
        std::string error = "not yet";
    };
    const auto run = [&](const std::string& url) {
        auto outcome = std::make_shared<Outcome>();
        fabric->createTask(url, ResourceType::BYTES)
            ->start([outcome](platform::core::Value bytes, const std::string& why) {
                outcome->bytes = std::move(bytes);
                outcome->error = why;
            });
        return outcome;
    };
    const auto found = run("app-storage:/tech.json");
    const auto missing = run("app-storage:/no/such/file.json");
    EXPECT_EQ(found->error, "not yet");
    start.loop.turn();
    EXPECT_EQ(found->error, "");
    ASSERT_TRUE(found->bytes.isBytes());
    EXPECT_EQ(found->bytes.asBytes().size(), 2u);
    EXPECT_TRUE(missing->bytes.isUndefined());
    EXPECT_NE(missing->error.find("no/such/file.json"), std::string::npos) << missing->error;
}

TEST(PlatformConfig, WebTasksFetchFromTheAssetServer) {
    devserver::DevServer server;
    server.start();
    ConfiguredStart start(Platform::WEB.createConfig());
    start.context.initialize();
    const auto fabric = start.in().getInstance<AssetTasksFabric>();
    struct Outcome {
        platform::core::Value bytes;
        std::optional<std::string> error;
    };
    Outcome health, missing;
    const auto fetch = [&](const std::string& path, Outcome& outcome) {
        fabric->createTask(server.url() + path, ResourceType::BYTES)
            ->start([&outcome](platform::core::Value bytes, const std::string& why) {
                outcome.bytes = std::move(bytes);
                outcome.error = why;
            });
    };
    fetch("/actuator/health", health);
    fetch("/no/such/pack.zip?token=secret", missing);
    ASSERT_TRUE(testsupport::turnUntil(start.loop, [&] { return health.error && missing.error; }));
    EXPECT_EQ(*health.error, "");
    ASSERT_TRUE(health.bytes.isBytes());
    EXPECT_FALSE(health.bytes.asBytes().empty());
    EXPECT_TRUE(missing.bytes.isUndefined());
    EXPECT_NE(missing.error->find("/no/such/pack.zip"), std::string::npos) << *missing.error;
    EXPECT_EQ(missing.error->find("secret"), std::string::npos)
        << "an address's query never reaches a message";
}

TEST(GlobalConst, ThePlatformTestsReadTheRuntimesVersionText) {
    struct Case {
        const char* version;
        bool desktop, android, ios;
        const std::string* platform;
    };
    const Case cases[] = {
        {RuntimeInfo::ANDROID_VERSION, false, true, false, &GlobalConst::PLATFORM_ANDROID},
        {RuntimeInfo::IOS_VERSION, false, false, true, &GlobalConst::PLATFORM_IOS},
        {RuntimeInfo::DESKTOP_VERSION, true, false, false, &GlobalConst::PLATFORM_STANDALONE},
        {RuntimeInfo::WEB_VERSION, false, false, false, &GlobalConst::PLATFORM_STANDALONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RuntimeInfo::instance().setVersionText(c.version);
        EXPECT_EQ(GlobalConst::IS_DESKTOP(), c.desktop);
        EXPECT_EQ(GlobalConst::IS_ANDROID(), c.android);
        EXPECT_EQ(GlobalConst::IS_IOS(), c.ios);
        EXPECT_EQ(GlobalConst::PLATFORM(), *c.platform);
    }
    RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
    EXPECT_EQ(GlobalConst::BUILD_VERSION, "1.1.51");
}
