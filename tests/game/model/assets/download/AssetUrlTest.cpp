/*
 * Checks how the text of an address becomes a full address, a relative one and a resource group,
 * and how request parameters and the list of cached packs use such addresses. The tests build the
 * values directly and start no load. The environment from the fixture supplies the type roots and
 * the variables that fill placeholders.
 */
#include <gtest/gtest.h>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/CashedResourceList.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/ResourceParam.h"

using namespace game;

namespace {

using AddressTest = loadertest::LoaderFixture;

TEST_F(AddressTest, AnAddressIsEmbeddedAnApplicationFileOrHangsFromItsTypesRoot) {
    const auto env = in.getInstance<Environment>();
    // The web root is known only at run time, so the expected web address is put together from it.
    const std::string webRoot = env->localDataRoot();
    struct Case {
        const char* url;
        const TaskType* type;
        std::string fullUrl, relative;
    };
    // An "app:/" address ignores the root of its type, but only when the prefix stands at the
    // start: "x/app:/y" still hangs from storage. The last row fills the placeholder with 1,
    // turning "x{=$scale_factor}" into "x1".
    const Case cases[] = {
        {"app:/common/x1/window_quest.zip", &TaskType::PLATFORM, "app:/common/x1/window_quest.zip",
         "common/x1/window_quest.zip"},
        {"app:/common/x1/window_quest.zip", &TaskType::WEB, "app:/common/x1/window_quest.zip",
         "common/x1/window_quest.zip"},
        {"common/_project.json", &TaskType::PLATFORM, "app-storage:/common/_project.json",
         "common/_project.json"},
        {"common/_project.json", &TaskType::WEB, webRoot + "common/_project.json", "common/_project.json"},
        {"assetsLib.xml", &TaskType::INTERNAL, "app-storage:/assetsLib.xml", "assetsLib.xml"},
        {"assetsLib.xml", &TaskType::INTERNAL_STORE, "app-storage:/assetsLib.xml", "assetsLib.xml"},
        {"x/app:/y", &TaskType::INTERNAL, "app-storage:/x/app:/y", "x/app:/y"},
        {"@p.png", &TaskType::WEB, "@p.png", "@p.png"},
        {"app:/common/x{=$scale_factor}/arrow.zip", &TaskType::PLATFORM, "app:/common/x1/arrow.zip",
         "common/x1/arrow.zip"},
    };
    for (const Case& c : cases) {
        const AssetUrl url(env->proxy(), c.type->dataRoot(*env), c.url);
        EXPECT_EQ(url.fullUrl(), c.fullUrl) << c.url << " " << c.type->name();
        EXPECT_EQ(url.url(), c.relative) << c.url;
        EXPECT_EQ(url.toString(), c.relative);
    }
    // A null task type falls back to PLATFORM.
    EXPECT_EQ(ResourceParam("a", ResourceType::BYTES, std::nullopt, false, true, nullptr).taskType(),
              TaskType::PLATFORM);
}

TEST_F(AddressTest, TheResourceGroupTakesTheFirstMatchingRule) {
    const auto env = in.getInstance<Environment>();
    // For "common/sub/task_2.png" the first folder, the rest of the path up to the number, and the
    // extension are joined by underscores, giving "common_sub/task_png". Without a number the file
    // name drops out, as in "common_png"; without an extension there is no group.
    const struct {
        const char* url;
        std::optional<std::string> group;
    } cases[] = {
        {"common/task_1_1.png", "common_task_png"},
        {"common/sub/task_2.png", "common_sub/task_png"},
        {"common/image.png", "common_png"},
        {"common/readme", std::nullopt},
        {"@p.png", std::nullopt},
        {"app:/common/task_3.jpg", "common_task_jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetUrl(env->proxy(), "", c.url).resourceGroup(), c.group) << c.url;
}

TEST_F(AddressTest, ATextRequestCarriesItsUtf8BytesAndTheCachedListKnowsItsPacks) {
    const XMLResourceParam xml("a.xml", ResourceType::BYTES, std::nullopt, false, true,
                               &TaskType::INTERNAL_STORE, "abc");
    ASSERT_TRUE(xml.data().isBytes());
    EXPECT_EQ(xml.data().asBytes(), (platform::core::Value::Bytes{'a', 'b', 'c'}));

    // The list holds placeholders, so it can be matched only with the variables at hand: with a
    // scale factor of 1 the arrow pack is listed under x1 and not under x2.
    const auto& variables = *in.getInstance<Environment>()->proxy();
    for (const char* listed : {"common/x1/window_quest.zip", "app:/common/x1/window_quest.zip",
                               "app:/common/x1/arrow_yellow_animated_vanim.zip", "map_town_animation.zip"})
        EXPECT_TRUE(CashedResourceList::isInCashedList(listed, variables)) << listed;
    for (const char* other : {"app:/common/x2/arrow_yellow_animated_vanim.zip", "common/x1/window_other.zip"})
        EXPECT_FALSE(CashedResourceList::isInCashedList(other, variables)) << other;

    // The size and positions are pinned, so adding or moving an entry in the list means changing
    // these numbers. Types are compared by address, as each kind is a single shared object.
    std::vector<ResourceParam> list;
    CashedResourceList::pushToDownloadList(list);
    ASSERT_EQ(list.size(), 25u);
    EXPECT_EQ(list[5].url(), "app:/common/x{=$scale_factor}/arrow_yellow_animated_vanim.zip");
    EXPECT_EQ(list[8].alias(), "app:/common/x1/window_quest.zip");
    EXPECT_EQ(&list[23].type(), &ResourceType::KEYFRAME_ZIP);
    EXPECT_EQ(list[23].alias(), "map_town");
}

}  // namespace
