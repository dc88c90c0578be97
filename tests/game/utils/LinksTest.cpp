/*
 * Checks how an asset address is put together from a link constant, an environment and a data
 * root. The link tests register a real environment for one platform, wrap a link in an AssetUrl
 * and compare its forms, so placeholder expansion and the packaged or downloaded choice are
 * covered together. The AssetUrl tests pass a literal root instead, which separates parsing from
 * the link constants.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/EnvironmentAndroid.h"
#include "game/model/EnvironmentWeb.h"
#include "game/model/Platform.h"
#include "game/model/assets/download/AssetUrl.h"
#include "game/utils/Links.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/LaunchParameters.h"

using namespace game;

namespace {

template <class E>
std::shared_ptr<E> registered(const Platform& platform) {
    // The parameters are set through a static call and outlive a single test, so each environment
    // starts from an empty set.
    platform::runtime::LaunchParameters::set({});
    platform::mvc::Injector in;
    // The mapping has to be in place before inject(in) is handed this injector. The cast drops
    // const from the parameter so the reference can go to toValue.
    in.map<Platform>().toValue(const_cast<Platform&>(platform));
    auto env = std::make_shared<E>();
    env->inject(in);
    env->register_();
    return env;
}

AssetUrl address(const Environment& env, const std::string& url) {
    return AssetUrl(env.proxy(), env.data_root(), url);
}

}  // namespace

TEST(Links, ScaledPacksFollowTheEnvironmentsScaleFactor) {
    const auto android = registered<EnvironmentAndroid>(Platform::ANDROID);
    EXPECT_EQ(address(*android, Links::ARROW).fullUrl(), "app:/common/x1/arrow_yellow.zip");
    // url() leaves out the "app:/" that fullUrl() shows for a packaged pack.
    EXPECT_EQ(address(*android, Links::ARROW_BLUE).url(), "common/x1/arrow_blue.zip");

    const auto web = registered<EnvironmentWeb>(Platform::WEB);
    EXPECT_EQ(address(*web, Links::ARROW).fullUrl(), "app:/common/x2/arrow_yellow.zip");
}

TEST(Links, PackagedAddressesStayInTheApplicationAndDownloadedOnesHangFromTheDataRoot) {
    const auto env = registered<EnvironmentAndroid>(Platform::ANDROID);
    const AssetUrl pack = address(*env, Links::WINDOWS_QUEST);
    EXPECT_TRUE(pack.isAppDir());
    EXPECT_EQ(pack.fullUrl(), "app:/common/x1/window_quest.zip");

    // DECOR_SKINS ends partway through a file name, so "sofa_2" joins straight on and gives
    // decor_item_sofa_2.zip.
    const AssetUrl skin = address(*env, Links::DECOR_SKINS + "sofa_2" + ".zip");
    EXPECT_FALSE(skin.isAppDir());
    EXPECT_EQ(skin.fullUrl(), env->data_root() + "decor/decor_skins/decor_item_sofa_2.zip");
    EXPECT_EQ(skin.fullUrl(), "app-storage:/decor/decor_skins/decor_item_sofa_2.zip");
}

TEST(AssetUrl, FormsOfAnAddress) {
    struct Case {
        const char* url;
        bool embeded, appDir;
        const char* fullUrl;
        const char* shortUrl;
    } cases[] = {
        {"@logo", true, false, "@logo", "@logo"},
        {"app:/common/x1/window_quest.zip", false, true, "app:/common/x1/window_quest.zip",
         "common/x1/window_quest.zip"},
        {"common/x1/window_quest.zip", false, false, "root/common/x1/window_quest.zip",
         "common/x1/window_quest.zip"},
        {"packs/app:/x.zip", false, false, "root/packs/app:/x.zip", "packs/app:/x.zip"},
        {"a\\b.png", false, false, "root/a\\b.png", "a\\b.png"},
    };
    for (const Case& c : cases) {
        // A null proxy is enough here because none of the addresses holds a placeholder. The
        // prefix "app:/" counts only at the very start: "packs/app:/x.zip" still gets the root in
        // front.
        const AssetUrl url(nullptr, "root/", c.url);
        EXPECT_EQ(url.embeded(), c.embeded) << c.url;
        EXPECT_EQ(url.isAppDir(), c.appDir) << c.url;
        EXPECT_EQ(url.fullUrl(), c.fullUrl) << c.url;
        EXPECT_EQ(url.toString(), c.shortUrl) << c.url;
    }
}

TEST(AssetUrl, TheRootIsNotExpanded) {
    const auto env = registered<EnvironmentAndroid>(Platform::ANDROID);
    // Both strings carry the same placeholder, but only the one in the address becomes 1.
    const AssetUrl url(env->proxy(), "x{=$scale_factor}/", "y{=$scale_factor}.png");
    EXPECT_EQ(url.fullUrl(), "x{=$scale_factor}/y1.png");
}
