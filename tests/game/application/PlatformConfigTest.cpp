/*
 * Starts a context as far as the platform configuration and checks what its injector then hands
 * out for Android, iOS and the web. ConfiguredStart does the common set-up but leaves initialize()
 * to the tests, so that those with an incomplete configuration can expect the throw. Further tests
 * follow the loading strategy to its first notification and look at the kind of task made for a
 * URL and resource type. The last test needs no context: it changes the process-wide version text
 * and reads the platform checks that depend on it.
 */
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
#include "game/model/assets/download/task/AssetTaskMobileImpl.h"
#include "game/model/assets/download/task/AssetTaskMobileZipImpl.h"
#include "game/model/assets/download/task/AssetTaskWebImpl.h"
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
    // The loop is built from the clock, and RuntimeConfig is given both. Members are destroyed in
    // reverse order of declaration, so the context goes first and these two outlive it.
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::mvc::Context context;

    explicit ConfiguredStart(std::shared_ptr<PlatformConfig> config) {
        // Launch parameters belong to the whole process. Setting an empty table drops whatever an
        // earlier test left behind.
        platform::runtime::LaunchParameters::set({});
        context.install<ApplicationMVCSBundle>();
        context.configure(std::make_shared<RuntimeConfig>(clock, loop));
        context.configure(std::move(config));
    }
    // The reference is good only as long as this start lives, since the context owns the injector.
    platform::mvc::Injector& in() { return context.injector(); }
};

// An Android build that forgot its loading strategy.
class WithoutStrategy : public AndroidConfig {
public:
    // The rest of Android's answers stay in place, so the start gets as far as the strategy and
    // stops there with NotImplementsError.
    ImplementationOf<IAssetsLoadingStrategy> assetLoadingStrategy() const override {
        // The base's own answer, skipping Android's, is the point of this class.
        return PlatformConfig::assetLoadingStrategy();  // NOLINT(bugprone-parent-virtual-call)
    }
};

}  // namespace

TEST(PlatformConfig, EachPlatformMapsItsOwnClasses) {
    struct Case {
        // A pointer to the one shared Platform object, so the test can compare identity and not
        // just equal content.
        const Platform* platform;
        // False stands for EnvironmentAndroid, which is expected on iOS as well as on Android.
        bool webEnvironment;
        bool webTasks;
    };
    for (const Case& c : {Case{&Platform::ANDROID, false, false}, Case{&Platform::IOS, false, false},
                          Case{&Platform::WEB, true, true}}) {
        SCOPED_TRACE(c.platform->name());
        ConfiguredStart start(PlatformConfig::create(*c.platform));
        start.context.initialize();
        platform::mvc::Injector& in = start.in();
        // The loading strategy raises this notification, so the test maps it before asking the
        // injector for the strategy further down.
        in.map<NtfResourceCheckStarted>().asSingleton();
        EXPECT_EQ(in.getInstance<Platform>().get(), c.platform);
        const auto env = in.getInstance<Environment>();
        // The two casts are checked as a pair: one must succeed and the other fail, so an
        // environment of some third class would not pass.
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
    // With no accessor answered the start stops before even Platform is mapped, which the next
    // line confirms.
    EXPECT_THROW(base.context.initialize(), NotImplementsError);
    EXPECT_FALSE(base.in().hasMapping<Platform>());

    // The mappings before the missing one are made; nothing after it.
    ConfiguredStart partial(std::make_shared<WithoutStrategy>());
    EXPECT_THROW(partial.context.initialize(), NotImplementsError);
    // Depends on the configuration mapping DataStorage ahead of the strategy. With the order
    // reversed the throw would still come, but this check would fail.
    EXPECT_TRUE(partial.in().hasMapping<DataStorage>());
    EXPECT_FALSE(partial.in().hasMapping<IAssetsLoadingStrategy>());
}

TEST(PlatformConfig, TheDeviceStrategyStartsWithThePackCheck) {
    ConfiguredStart start(PlatformConfig::create(Platform::ANDROID));
    start.context.initialize();
    // Singleton mapping matters here: the listener below is added to the same object that the
    // strategy raises. With a new instance for each request, checks would stay at 0.
    start.in().map<NtfResourceCheckStarted>().asSingleton();
    int checks = 0;
    start.in().getInstance<NtfResourceCheckStarted>()->add([&] { ++checks; });
    start.in().getInstance<IAssetsLoadingStrategy>()->load();
    EXPECT_EQ(checks, 1);
}

TEST(PlatformConfig, EachPlatformMapsItsTaskMaker) {
    // The device's maker reads local files and opens local UI packs; the web's fetches.
    const auto kindOf = [](const Platform& platform, const std::string& url, const ResourceType& type) {
        // A fresh start for each call keeps one platform's mappings out of the next. Only the
        // class of the task is examined, so nothing has to exist at the URLs used below.
        ConfiguredStart start(PlatformConfig::create(platform));
        start.context.initialize();
        const auto task =
            start.in().getInstance<AssetTasksFabric>()->createTask(AssetUrl(nullptr, "", url), type);
        // The zip class is asked about first, so a zip task that also passed as a plain mobile
        // task would still be reported as "zip".
        if (std::dynamic_pointer_cast<AssetTaskMobileZipImpl>(task)) return std::string("zip");
        if (std::dynamic_pointer_cast<AssetTaskMobileImpl>(task)) return std::string("read");
        if (std::dynamic_pointer_cast<AssetTaskWebImpl>(task)) return std::string("web");
        return std::string("other");
    };
    EXPECT_EQ(kindOf(Platform::ANDROID, "app:/common/x1/window_quest.zip", ResourceType::UI_LIBRARY), "zip");
    // Same URL as the line above with another resource type: the type, not the .zip ending,
    // decides which task is made.
    EXPECT_EQ(kindOf(Platform::ANDROID, "app:/common/x1/window_quest.zip", ResourceType::VECTOR_ANIM_ZIP),
              "read");
    EXPECT_EQ(kindOf(Platform::WEB, "http://127.0.0.1:1/common/_project.json", ResourceType::REQUEST_JSON),
              "web");
}

TEST(GlobalConst, ThePlatformTestsReadTheRuntimesVersionText) {
    struct Case {
        const char* version;
        // At most one of these is true in a row, and for the web none is. PLATFORM() then gives
        // the standalone name, the same as for the desktop, so only IS_DESKTOP() tells those two
        // apart.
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
    // The version text outlives the test, and the loop ends on the web's. Setting Android's keeps
    // that from reaching later tests in the process.
    RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
    EXPECT_EQ(GlobalConst::BUILD_VERSION, "1.1.51");
}
