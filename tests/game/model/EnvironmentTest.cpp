/*
 * Registers environments and checks which layer answers for a key: platform keys first, then
 * launch parameters, then defaults, with user variables last. Each environment gets its Platform
 * through inject() and goes through register_() before its values are read. Locale and launch
 * parameters belong to the whole process, so the fixture sets them up again for each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/model/EnvironmentAndroid.h"
#include "game/model/EnvironmentWeb.h"
#include "game/model/Platform.h"
#include "platform/core/Error.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/RuntimeInfo.h"

using namespace game;
using platform::core::Value;
using platform::mvc::Injector;

namespace {

// An environment built and registered the way the injector does it.
template <class E>
std::shared_ptr<E> registered(const Platform& platform) {
    // The injector is gone once this function returns, so what the environment needs from it has
    // to be taken in inject() or register_().
    Injector in;
    in.map<Platform>().toValue(const_cast<Platform&>(platform));
    auto env = std::make_shared<E>();
    env->inject(in);
    env->register_();
    return env;
}

// No platform keys at all, so the scale factor is missing.
class EnvironmentWithoutKeys : public Environment {
public:
    EnvironmentWithoutKeys() : Environment(Value::object()) {}
};

struct EnvironmentFixture : ::testing::Test {
    void SetUp() override {
        // LC_ALL outranks the other locale variables, and the last argument replaces a value
        // already set on the machine. It has to be set before the language is read again below.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // The device language is read once per process: read it again for this locale.
        platform::runtime::RuntimeInfo::instance().setLanguage(
            platform::runtime::RuntimeInfo::languageFromEnvironment());
        platform::runtime::LaunchParameters::set({});
    }
    void TearDown() override { platform::runtime::LaunchParameters::set({}); }
};

}  // namespace

TEST_F(EnvironmentFixture, AndroidDefaults) {
    const auto env = registered<EnvironmentAndroid>(Platform::ANDROID);
    EXPECT_EQ(env->localDataRoot(), Environment::DEFAULT_DATA_ROOT);
    EXPECT_EQ(env->language(), "de") << "the device's language";
    EXPECT_EQ(env->socialNetwork(), "offline");
    EXPECT_EQ(env->scaleFactor(), 1);
    EXPECT_EQ(env->data_root(), "app-storage:/");
    EXPECT_EQ(env->proxy()->get("platform").toText(), "android");
    EXPECT_EQ(env->proxy()->get("url").toText(), "") << "no hosting page";
    EXPECT_TRUE(env->proxy()->has("query_string"));
}

TEST_F(EnvironmentFixture, WebReadsFromTheAssetServerAtScaleTwo) {
    const auto env = registered<EnvironmentWeb>(Platform::WEB);
    EXPECT_EQ(env->scaleFactor(), 2);
    // The multiplier is the inverse of the scale factor: 1 / 2 = 0.5.
    EXPECT_EQ(env->scaleMultilier(), 0.5);
    EXPECT_EQ(env->data_root(), env->localDataRoot());
}

TEST_F(EnvironmentFixture, LauncherParametersComeAfterPlatformKeysAndBeforeDefaults) {
    // The parameter with the empty name carries the data root, which localDataRoot() returns below
    // in place of DEFAULT_DATA_ROOT.
    platform::runtime::LaunchParameters::set({{"scale_factor", "3"},
                                              {"social_network", "vk"},
                                              {"", "http://127.0.0.1:9000/assets/"},
                                              {"extra", "x"}});
    const auto env = registered<EnvironmentAndroid>(Platform::ANDROID);
    EXPECT_EQ(env->scaleFactor(), 1) << "platform keys come first";
    EXPECT_EQ(env->socialNetwork(), "vk");
    EXPECT_EQ(env->localDataRoot(), "http://127.0.0.1:9000/assets/");
    EXPECT_EQ(env->proxy()->get("extra").toText(), "x");
}

TEST_F(EnvironmentFixture, UserVariablesOnlyFillKeysNoOtherLayerHas) {
    const auto env = registered<EnvironmentAndroid>(Platform::ANDROID);
    // "language" already has a value from another layer, so "fr" is stored without effect. "room"
    // exists nowhere else, so the user variable shows through and disappears again once removed.
    env->setUserVarible("language", "fr");
    env->setUserVarible("room", "lobby");
    EXPECT_EQ(env->language(), "de");
    EXPECT_EQ(env->proxy()->get("room").toText(), "lobby");
    EXPECT_TRUE(env->hasUserVarible("room"));
    EXPECT_TRUE(env->removeUserVarible("room"));
    EXPECT_FALSE(env->proxy()->has("room"));
}

TEST_F(EnvironmentFixture, AccessorsAreNamedMembersButTheDictionaryIsNot) {
    const auto env = registered<EnvironmentAndroid>(Platform::ANDROID);
    EXPECT_EQ(env->member("data_root").toText(), "app-storage:/");
    EXPECT_EQ(env->member("scaleFactor").toNumber(), 1);
    EXPECT_FALSE(env->hasMember("proxy"));
}

TEST_F(EnvironmentFixture, AMissingRequiredKeyStopsRegistrationWithTheListing) {
    Injector in;
    in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
    // Built by hand instead of through registered(), because the injection has to succeed and only
    // register_() may throw inside the try block.
    EnvironmentWithoutKeys env;
    env.inject(in);
    try {
        env.register_();
        FAIL() << "registration went on without a scale factor";
    } catch (const platform::core::Error& e) {
        const std::string& m = e.message();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(m.rfind("Переменная окружения scale_factor не найдена\n", 0), 0u) << m;
        // The line breaks on both sides make each search match a whole line of the listing. A
        // missing key is listed as undefined, and the data root appears under its empty name.
        EXPECT_NE(m.find("\nscale_factor = undefined\n"), std::string::npos) << m;
        EXPECT_NE(m.find("\n = " + Environment::DEFAULT_DATA_ROOT + "\n"), std::string::npos) << m;
        EXPECT_NE(m.find("\nplatform = android\n"), std::string::npos) << m;
    }
}
