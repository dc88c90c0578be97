/*
 * Exercises picture resources through the real loader: a file picture, failing bytes, removal, a
 * repeated request and embedded pictures that go into an atlas. The fixture adds the atlases to
 * the loader's mappings. File pictures are requested through the loader and finish only after the
 * event loop has turned, while embedded ones are put together by hand around a manual task and
 * finish as soon as it does. Most checks therefore read an item's texture, error and holders only
 * after its completion has been asserted.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "game/model/assets/atlas/AtlasItem.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/display/Image.h"
#include "support/PngBytes.h"

using namespace game;
using loadertest::ManualTask;
using loadertest::TestRefer;
using testsupport::pngBytes;

namespace {

struct ImageItemTest : loadertest::LoaderFixture {
    std::shared_ptr<Atlases> atlases;

    void SetUp() override {
        LoaderFixture::SetUp();
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        // Mapped as a singleton, so the tests look into the same atlases that the embedded items
        // are put in.
        atlases = in.getInstance<Atlases>();
        atlases->register_();
    }

    // The cast gives null when the loader hands back nothing or an item of another class. With the
    // default INTERNAL source the tests either swap that factory for manual tasks or let it read
    // what they wrote under "storage".
    std::shared_ptr<ImageResourceItem> request(const std::shared_ptr<TestRefer>& refer,
                                               const std::string& url,
                                               const TaskType* source = &TaskType::INTERNAL) {
        return std::dynamic_pointer_cast<ImageResourceItem>(assets->getResourceItem(
            refer, ResourceParam(url, ResourceType::IMAGE, std::nullopt, false, true, source)));
    }
    // False means the item was still open when the waiting ended, so callers assert on it before
    // they read the error or the texture.
    bool completes(const std::shared_ptr<ResourceItem>& item) {
        return testsupport::turnUntil(*loop, [&] { return item->completed(); });
    }
    // An embedded picture's item, made, injected and registered as the loader makes
    // them: embedded tasks read the built-in table of the running application.
    std::shared_ptr<ImageResourceItem> embedded(const std::string& address, const std::string& bytes) {
        const AssetUrl url(nullptr, "", address);
        const auto task = std::make_shared<ManualTask>(url, ResourceType::IMAGE, false);
        const auto item =
            std::dynamic_pointer_cast<ImageResourceItem>(ResourceType::IMAGE.createItem(url, task));
        // Registration comes before finish(), so that the item is already injected when its task
        // completes. The callers find it completed on return, without turning the loop.
        in.getInstance<ActorInjector>()->registerActor(item);
        task->finish(bytes);
        return item;
    }
};

TEST_F(ImageItemTest, AFilePictureDecodesOnALaterTurnIntoAMipmappedTextureOfItsOwn) {
    const auto factory = manual(TaskType::INTERNAL);
    const auto refer = std::make_shared<TestRefer>();
    const auto item = request(refer, "rooms/lamp.png");
    ASSERT_NE(item, nullptr);
    factory->tasks.at(0)->finish(pngBytes(6, 3));
    EXPECT_FALSE(item->completed()) << "decoding ends on a later turn";
    EXPECT_EQ(item->texture(), nullptr);

    ASSERT_TRUE(completes(item));
    EXPECT_FALSE(item->hasError()) << item->error();
    ASSERT_NE(item->texture(), nullptr);
    EXPECT_TRUE(item->texture()->isRoot()) << "a file picture never goes into an atlas";
    EXPECT_TRUE(item->texture()->mipMapping());
    EXPECT_FLOAT_EQ(item->texture()->width(), 6);
    EXPECT_FLOAT_EQ(item->texture()->height(), 3);
    EXPECT_TRUE(item->dynamicData().isNull()) << "the bytes are let go";
    EXPECT_EQ(atlases->atlasOf(""), nullptr);
}

TEST_F(ImageItemTest, MissingOrUndecodableBytesCompleteWithTheError) {
    // Only one of the two files exists, so the cases fail at different steps: one never gets any
    // bytes, the other gets bytes that are not a picture.
    write(dir / "storage" / "rooms" / "broken.png", "not a picture");
    const struct {
        const char* url;
        const char* error;
    } cases[] = {
        {"rooms/missing.png", "no image data"},
        {"rooms/broken.png", "Cannot decode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto item = request(std::make_shared<TestRefer>(), c.url);
        ASSERT_TRUE(completes(item));
        EXPECT_TRUE(item->hasError());
        EXPECT_NE(item->error().find(c.error), std::string::npos) << item->error();
        EXPECT_EQ(item->texture(), nullptr);
    }
    // Two failed items make two reports, and the one sought may be either of them. Calling rfind
    // with position 0 can match only at the very start, which makes it a prefix test.
    const auto sent = reports(2);
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& report) {
        return report.rfind("Error load resource ", 0) == 0 &&
               report.find("missing.png") != std::string::npos;
    }));
}

TEST_F(ImageItemTest, RemovalDropsOnlyTheItemsHoldAndTheLastImageFreesTheTexture) {
    write(dir / "storage" / "rooms" / "lamp.png", pngBytes(4, 4));
    const auto refer = std::make_shared<TestRefer>();
    const auto item = request(refer, "rooms/lamp.png");
    ASSERT_TRUE(completes(item));
    // The image becomes the second owner of the texture. The test itself keeps just a weak
    // pointer, because a shared one would hold the texture alive and the last check could not
    // succeed.
    auto image = std::make_shared<platform::display::Image>(item->texture());
    const std::weak_ptr<platform::display::Texture> texture = item->texture();

    assets->removeRefer(refer);
    EXPECT_TRUE(item->removed());
    EXPECT_EQ(item->texture(), nullptr);
    ASSERT_FALSE(texture.expired()) << "the image still shows it";
    EXPECT_FALSE(texture.lock()->disposed());
    EXPECT_FALSE(texture.lock()->rootPixels().empty());

    image.reset();
    EXPECT_TRUE(texture.expired()) << "the last image took the texture with it";
}

TEST_F(ImageItemTest, APictureRequestedTwiceKeepsItsTextureThroughItsRemoval) {
    write(dir / "storage" / "rooms" / "lamp.png", pngBytes(4, 4));
    const auto first = std::make_shared<TestRefer>();
    const auto second = std::make_shared<TestRefer>();
    const auto item = request(first, "rooms/lamp.png");
    // The second request joins the item of the first one instead of starting another load, and
    // raises its requested count to 2.
    EXPECT_EQ(request(second, "rooms/lamp.png"), item);
    EXPECT_EQ(item->requestedCount(), 2);
    ASSERT_TRUE(completes(item));

    assets->removeRefer(first);
    EXPECT_FALSE(item->removed());
    // The last refer takes the item out of the cache, but the requested count ends at 1 and not at
    // 0, and the texture stays with the item. After the single request of the test above, removal
    // cleared it.
    assets->removeRefer(second);
    EXPECT_TRUE(item->removed());
    EXPECT_EQ(assets->cache().count(item->fullUrl()), 0u);
    ASSERT_NE(item->texture(), nullptr);
    EXPECT_FALSE(item->texture()->disposed());
    EXPECT_EQ(item->requestedCount(), 1);
}

TEST_F(ImageItemTest, AnEmbeddedPictureIsShownFromItsGroupsAtlasUnlessItIsTooBig) {
    // At 2049 the picture is one texel wider than the 2048 accepted below. It has to come first:
    // once the fitting picture has made the group's atlas, the check that there is none would
    // fail.
    const auto tooBig = embedded("@embedded/wider.png", pngBytes(2049, 1));
    ASSERT_TRUE(tooBig->completed());
    EXPECT_EQ(tooBig->error(), "Texture is too big");
    EXPECT_EQ(tooBig->texture(), nullptr);
    const std::string group = tooBig->url().resourceGroup().value_or("");
    EXPECT_EQ(atlases->atlasOf(group), nullptr) << "no atlas is made for a picture that cannot go in";
    EXPECT_TRUE(embedded("@embedded/none.png", "")->hasError());

    const auto fits = embedded("@embedded/wide.png", pngBytes(2048, 1));
    ASSERT_TRUE(fits->completed());
    EXPECT_FALSE(fits->hasError()) << fits->error();
    const auto atlas = atlases->atlasOf(group);
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(fits->texture(), nullptr);
    // The texture is a region of the atlas and not a root of its own, unlike a file picture's, and
    // it has no mipmaps. The texel is read through the region, so it also shows that the pixels
    // were copied to the right place.
    EXPECT_EQ(fits->texture()->parent(), atlas->textureAtlas());
    EXPECT_FALSE(fits->texture()->mipMapping());
    EXPECT_EQ(fits->texture()->texelAt(1, 0)[0], 255) << "the picture's red is in the atlas";
}

}  // namespace
