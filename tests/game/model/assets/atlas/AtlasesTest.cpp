/*
 * Checks how pictures are packed into atlases shared by a group and when an atlas is released. The
 * group comes from the item's address: common/image.png belongs to common_png, while embedded
 * addresses share the empty group. Tests add textures for hand-made items, dispatch the removal of
 * an item and count the atlas releases that come back. No loader runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/atlas/AtlasItem.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Error.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Injector.h"

using namespace game;
using platform::display::Texture;

namespace {

// Does nothing when registered, so an item made with it never starts a load.
class IdleTask : public AssetTask {
public:
    using AssetTask::AssetTask;
    void register_() override {}
};

// Every call makes a new item, even for an address used before; the atlases tell items apart by
// object.
std::shared_ptr<ResourceItem> itemAt(const std::string& address) {
    AssetUrl url(nullptr, "", address);
    auto task = std::make_shared<IdleTask>(url, ResourceType::IMAGE, false);
    return std::make_shared<ResourceItem>(url, task);
}

// A picture of one colour (straight RGBA).
std::shared_ptr<Texture> picture(int width, int height, uint32_t rgba = 0xFF0000FF) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height * 4);
    // The shifts take the bytes from the highest down, so 0xFF0000FF is stored as 255, 0, 0, 255,
    // an opaque red.
    for (int i = 0; i < width * height; ++i)
        for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<uint8_t>(rgba >> shift));
    return Texture::fromPixels(width, height, pixels);
}

struct AtlasesFixture : ::testing::Test {
    platform::mvc::Injector in;
    std::shared_ptr<NtfResourceRemoved> resourceRemoved = std::make_shared<NtfResourceRemoved>();
    std::shared_ptr<NtfAtlasItemRemoved> atlasRemoved = std::make_shared<NtfAtlasItemRemoved>();
    std::shared_ptr<Atlases> atlases = std::make_shared<Atlases>();
    int released = 0;
    // Declared after the notification and the counter, so it is destroyed before them and its
    // listener cannot outlive what it uses.
    platform::mvc::ScopedConnection counting;

    void SetUp() override {
        in.map<platform::mvc::Injector>().toValue(in);
        in.map<ActorInjector>().asSingleton();
        in.map<NtfResourceRemoved>().toValue(resourceRemoved);
        in.map<NtfAtlasItemRemoved>().toValue(atlasRemoved);
        // The mappings above must be in place first, as this is where Atlases gets its
        // dependencies.
        atlases->inject(in);
        atlases->register_();
        counting = atlasRemoved->add([this](const std::shared_ptr<AtlasItem>&) { ++released; });
    }
};

TEST_F(AtlasesFixture, PicturesArePackedEdgeToEdgeAndShowTheirPixels) {
    const auto item = itemAt("@embedded/a.png");
    const auto red = picture(10, 4, 0xFF0000FF);
    const auto region = atlases->addTexture(red, item);
    const auto blue = atlases->addTexture(picture(6, 6, 0x0000FFFF), item);

    EXPECT_TRUE(red->disposed()) << "the source texture goes once it is copied";
    const auto atlas = atlases->atlasOf("");
    ASSERT_TRUE(atlas) << "an embedded address has no group: they all share the empty one";
    EXPECT_EQ(region->parent(), atlas->textureAtlas());
    EXPECT_EQ(region->width(), 10);
    EXPECT_EQ(region->height(), 4);
    EXPECT_EQ(region->texelAt(5, 2), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(blue->texelAt(3, 3), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    // The first picture is 10 by 4, so a neighbour without a gap begins at x 10 or at y 4.
    EXPECT_TRUE(blue->region().x == 10 || blue->region().y == 4) << "placed right beside the first";
    // Two pictures were added for the same item, yet it counts as one.
    EXPECT_EQ(atlas->itemCount(), 1u) << "an item is recorded once";
}

TEST_F(AtlasesFixture, TooBigIsRefusedBeforeAnyAtlasIsMade) {
    const auto item = itemAt("@embedded/big.png");
    // 2048 is the largest side that fits; the 2049 below is the first that does not.
    EXPECT_NO_THROW(atlases->addTexture(picture(2048, 1), item));
    const auto first = atlases->atlasOf("");
    try {
        atlases->addTexture(picture(2049, 1), itemAt("@embedded/bigger.png"));
        FAIL() << "a picture wider than the atlas is refused";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "Texture is too big");
    }
    EXPECT_EQ(atlases->atlasOf(""), first) << "no new atlas for a picture that cannot go in";

    Atlases fresh;
    fresh.inject(in);
    // The height is checked as well as the width, and before an atlas is made: this instance has
    // none yet and must still have none afterwards.
    EXPECT_THROW(fresh.addTexture(picture(1, 2049), item), platform::core::Error);
    EXPECT_EQ(fresh.atlasOf(""), nullptr);
}

TEST_F(AtlasesFixture, AFullAtlasGivesItsGroupASecondOneAndReleasingTheOlderKeepsTheNewer) {
    const auto older = itemAt("@embedded/full.png");
    const auto newer = itemAt("@embedded/next.png");
    // Fills the whole atlas, so even an 8 by 8 picture needs another one.
    atlases->addTexture(picture(2048, 2048), older);
    const auto first = atlases->atlasOf("");
    const auto next = atlases->addTexture(picture(8, 8), newer);
    const auto second = atlases->atlasOf("");
    ASSERT_NE(first, second);
    EXPECT_EQ(next->parent(), second->textureAtlas());

    // Only the older item lies in the first atlas, so its removal empties that one alone.
    resourceRemoved->dispatch(older);
    EXPECT_TRUE(first->released());
    EXPECT_EQ(released, 1);
    EXPECT_EQ(atlases->atlasOf(""), second) << "the group still names the newer atlas";
    EXPECT_FALSE(second->released());
    // The region must still show its pixels after the other atlas has gone.
    EXPECT_EQ(next->texelAt(1, 1)[3], 255);

    resourceRemoved->dispatch(newer);
    EXPECT_TRUE(second->released());
    EXPECT_EQ(atlases->atlasOf(""), nullptr);
    EXPECT_EQ(released, 2);
}

TEST_F(AtlasesFixture, AnyRemovalReleasesAnAtlasThatHoldsNothing) {
    const auto atlas = atlases->addAtlasGroup("common_png");
    const auto kept = atlases->addAtlasGroup("other_png");
    atlases->addTexture(picture(2, 2), itemAt("common/image.png"));
    EXPECT_EQ(atlases->atlasOf("common_png"), atlas) << "a file address gives its own group";
    // This item was never added, yet its removal still sweeps out the empty atlas. The one in
    // common_png stays because its own item is still recorded.
    resourceRemoved->dispatch(itemAt("never/added.png"));
    EXPECT_FALSE(atlas->released());
    EXPECT_TRUE(kept->released()) << "an atlas that never received a picture goes at any removal";
    EXPECT_EQ(atlases->atlasOf("other_png"), nullptr);
}

TEST_F(AtlasesFixture, AnItemIsKnownByItselfNotByItsAddress) {
    const auto item = itemAt("common/image.png");
    atlases->addTexture(picture(2, 2), item);
    const auto atlas = atlases->atlasOf("common_png");
    // A later item made where a gone one lay has its address but is another item.
    const std::shared_ptr<ResourceItem> sameAddress(itemAt("never/added.png"), item.get());
    // The pointer here owns the other item but points at the first one, so get() is equal on both
    // while the owners differ. Comparing raw pointers would release the atlas at this call.
    resourceRemoved->dispatch(sameAddress);
    EXPECT_FALSE(atlas->released());
    resourceRemoved->dispatch(item);
    EXPECT_TRUE(atlas->released());
}

}  // namespace
