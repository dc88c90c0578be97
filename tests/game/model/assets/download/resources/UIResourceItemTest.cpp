/*
 * Loads UI packs through the asset loader and checks the library that each finished item offers.
 * Application packs are installed as files and load as the loop turns; downloaded ones are fed by
 * hand through manual tasks, which decide the exact bytes that arrive. In both cases the refer's
 * call marks completion, whether the pack loaded or failed. The last test then removes finished
 * packs and compares what is kept for a pack on the cached list with what is disposed for any
 * other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZipWriter.h"
#include "game/asset/xmlui/TextureAtlasJson.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/runtime/ZipArchive.h"

using namespace game;
using controltest::TestButton;
using loadertest::TestRefer;
using ::testing::HasSubstr;

namespace {

// Helpers on top of the control fixture, which supplies the loader, the loop and the pack files.
struct UIResourceItemTest : controltest::ControlFixture {
    // Registers a refer for the pack and turns the loop until it is served.
    std::shared_ptr<TestRefer> load(const ResourceParam& param) {
        auto refer = std::make_shared<TestRefer>(std::vector<ResourceParam>{param});
        assets->registerRefer(refer);
        EXPECT_TRUE(until([&] { return refer->calls == 1; })) << param.url();
        return refer;
    }
    // Gives null both when nothing was received under the key and when the item is of another
    // type, so callers assert on it before use.
    static std::shared_ptr<UIResourceItem> itemOf(const TestRefer& refer, const std::string& key) {
        const auto found = refer.received.find(key);
        return found == refer.received.end() ? nullptr
                                             : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    }
    // Looking for TestButton itself, and not just for a child named btn_close, proves that the UI
    // factory answered the element request.
    static bool built(const std::shared_ptr<UIClip>& clip) {
        return clip && dynamic_cast<TestButton*>(clip->getChildByName("btn_close")) != nullptr;
    }
};

}  // namespace

// An application pack comes as the task's opened archive, a downloaded one as bytes: both
// give a loaded library whose element requests the UI factory answers.
TEST_F(UIResourceItemTest, AnOpenedArchiveAndBytesBothGiveALoadedLibraryWithTheFactorysControls) {
    const std::string local = installPack("common/x1/control_test_ui.zip");
    const auto fromArchive = itemOf(*load({local, ResourceType::UI_LIBRARY}), local);
    ASSERT_NE(fromArchive, nullptr);
    EXPECT_FALSE(fromArchive->hasError()) << fromArchive->error();
    ASSERT_NE(fromArchive->library(), nullptr);
    EXPECT_TRUE(fromArchive->library()->loaded());
    EXPECT_TRUE(built(fromArchive->library()->createClip("control")));
    EXPECT_FALSE(fromArchive->library()->cashedType) << "not on the cached list";

    // Comes after the archive part on purpose: from here tasks wait for the test to finish them,
    // while the load above completes by turning the loop alone.
    const auto tasks = manual();
    auto refer = std::make_shared<TestRefer>(
        std::vector<ResourceParam>{{"packs/control_test_ui.zip", ResourceType::UI_LIBRARY}});
    assets->registerRefer(refer);
    ASSERT_EQ(tasks->tasks.size(), 1u);
    const auto bytes = packBytes();
    // Built from a range because zip data contains zero bytes, at which a plain C string would
    // end.
    tasks->tasks[0]->finish(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(until([&] { return refer->calls == 1; }));
    const auto fromBytes = itemOf(*refer, "packs/control_test_ui.zip");
    ASSERT_NE(fromBytes, nullptr);
    ASSERT_NE(fromBytes->library(), nullptr);
    EXPECT_TRUE(built(fromBytes->library()->getClip("control")));
    EXPECT_TRUE(fromBytes->dynamicData().isNull()) << "the library's archive holds the bytes";
}

// A pack that can never load completes with the reason, and the base reports it, so no
// refer waits for ever.
TEST_F(UIResourceItemTest, APackThatCannotLoadCompletesWithItsErrorAndIsReported) {
    // A readable zip without library.json, so the failure lies in the content and not in the
    // archive format.
    content::ZipWriter noLibrary;
    noLibrary.add("out.json", std::string("{}"));
    const auto withoutLibrary = noLibrary.bytes();
    // A whole pack whose picture does not decode: the library's "error" comes on a later turn.
    platform::runtime::ZipArchive whole(packBytes(), "pack");
    // Both descriptions are copied unchanged from a good pack and only out.png is replaced by
    // three meaningless bytes. The item therefore gets past every earlier check and fails at the
    // picture.
    content::ZipWriter badPicture;
    for (const char* member : {"library.json", "out.json"})
        badPicture.add(member, whole.read(member, 1 << 20));
    badPicture.add("out.png", std::vector<uint8_t>{1, 2, 3});
    const auto undecodable = badPicture.bytes();
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // Ordered by how far the loading gets: no bytes, no archive, no library description, no
    // picture.
    const std::vector<Case> cases{
        {"", "gave no data"},
        {"not a zip", "cannot be read"},
        {std::string(withoutLibrary.begin(), withoutLibrary.end()), "has no library.json"},
        {std::string(undecodable.begin(), undecodable.end()), "no texture"},
    };
    // A missing application file: its task gives no data.
    const auto missing = itemOf(*load({"app:/common/x1/no_such_ui.zip", ResourceType::UI_LIBRARY}),
                                "app:/common/x1/no_such_ui.zip");
    ASSERT_NE(missing, nullptr);
    EXPECT_THAT(missing->error(), HasSubstr("gave no data"));
    EXPECT_EQ(missing->library(), nullptr);

    // The missing application file had to be loaded before this, as its task must finish without
    // the test's help.
    const auto tasks = manual();
    for (size_t i = 0; i < cases.size(); ++i) {
        // A fresh address for each case gives each its own item and task, so back() is the task
        // just started.
        const std::string url = "packs/broken_" + std::to_string(i) + ".zip";
        auto refer = std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, ResourceType::UI_LIBRARY}});
        assets->registerRefer(refer);
        tasks->tasks.back()->finish(cases[i].bytes);
        // The picture's failure comes on a later turn, so finishing the task is not enough and the
        // loop must run until the refer is served.
        ASSERT_TRUE(until([&] { return refer->calls == 1; })) << cases[i].reason;
        const auto item = itemOf(*refer, url);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->hasError()) << cases[i].reason;
        EXPECT_THAT(item->error(), HasSubstr(cases[i].reason));
    }

    // One more than the cases, for the missing application file: four and one make five. The exact
    // count below also shows that no failure is reported twice.
    const auto sent = reports(cases.size() + 1);
    EXPECT_THAT(sent, ::testing::Contains(HasSubstr("Error load resource app:/common/x1/no_such_ui.zip")));
    EXPECT_EQ(std::count_if(
                  sent.begin(), sent.end(),
                  [](const std::string& r) { return r.find("Error load resource") != std::string::npos; }),
              static_cast<long>(cases.size() + 1));
}

// A pack on the cached list keeps its library, atlas and factory link when it is removed:
// only the clips the library keeps go. Any other pack's library goes with its last refer.
TEST_F(UIResourceItemTest, ARemovedCachedPackKeepsItsLibraryAndAtlasAndOnlyItsClipsGo) {
    const std::string cachedUrl = installPack("common/x1/window_info.zip");
    const auto refer = load({cachedUrl, ResourceType::UI_LIBRARY});
    const auto cached = itemOf(*refer, cachedUrl);
    ASSERT_NE(cached, nullptr);
    const auto library = cached->library();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->cashedType);
    // getClip hands out a clip that the library keeps as well. Holding it here allows a look at it
    // after the removal.
    const auto shared = library->getClip("control");
    ASSERT_NE(shared->getUIItem("btn_close"), nullptr);

    // Calls remove on the item directly, while its refer is still registered; the plain pack below
    // goes the usual way, through its last refer.
    cached->remove();
    EXPECT_EQ(cached->library(), library) << "the library stays";
    ASSERT_NE(library->atlas(), nullptr);
    EXPECT_FALSE(library->atlas()->texture()->disposed()) << "and so does its atlas";
    EXPECT_EQ(shared->getUIItem("btn_close"), nullptr) << "the clip it kept is disposed";
    const auto later = library->getClip("control");
    // The library must build a new clip instead of handing out the disposed one. The old clip is
    // still held here, so the new one cannot have the same address by chance.
    EXPECT_NE(later, shared);
    EXPECT_TRUE(built(later)) << "clips are still built, with the factory's controls";

    const std::string plainUrl = installPack("common/x1/control_plain_ui.zip");
    const auto plainRefer = load({plainUrl, ResourceType::UI_LIBRARY});
    const auto plain = itemOf(*plainRefer, plainUrl);
    ASSERT_NE(plain, nullptr);
    // Library, texture and clip are fetched before the removal, because afterwards the item no
    // longer gives access to them.
    const auto plainLibrary = plain->library();
    const auto atlasTexture = plainLibrary->atlas()->texture();
    const auto plainClip = plainLibrary->getClip("control");
    assets->removeRefer(plainRefer);
    EXPECT_TRUE(plain->removed());
    EXPECT_EQ(plain->library(), nullptr);
    EXPECT_EQ(plainLibrary->atlas(), nullptr);
    // The texture is disposed although the test still holds it: the removal disposes it explicitly
    // and does not wait for the last pointer to go.
    EXPECT_TRUE(atlasTexture->disposed());
    EXPECT_EQ(plainClip->getUIItem("btn_close"), nullptr);
}
