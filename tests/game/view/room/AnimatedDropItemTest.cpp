#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/AnimatedDropItem.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "support/PngBytes.h"
#include "support/TurnUntil.h"

using namespace game;

namespace {

// A pickup over a real loader whose picture requests the test answers.
struct AnimatedDropItemTest : loadertest::LoaderFixture {
    test::ViewPortRoot root{1334, 750};
    platform::display::Juggler juggler;
    std::shared_ptr<loadertest::ManualFactory> files;
    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();
    std::vector<std::shared_ptr<AnimatedDropItem>> removed;

    void SetUp() override {
        LoaderFixture::SetUp();
        files = manual();
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.getInstance<Atlases>()->register_();
        in.map<NtfRemoveFromSceneDropItem>().asSingleton();
        in.getInstance<NtfRemoveFromSceneDropItem>()->add(
            [this](const std::shared_ptr<AnimatedDropItem>& item) { removed.push_back(item); });
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        LoaderFixture::TearDown();
    }

    std::shared_ptr<AnimatedDropItem> drop(const std::string& kind, double life) {
        auto item = layer->addChild(std::make_shared<AnimatedDropItem>(kind, life));
        in.injectInto(item);
        return item;
    }
    void advance(double seconds) {
        for (; seconds > 1e-9; seconds -= 1.0 / 60) juggler.advanceTime(std::min(seconds, 1.0 / 60));
    }
};

}  // namespace

TEST_F(AnimatedDropItemTest, APictureFliesOutOfTheMiddleWaitsItsLifeAndGoes) {
    const auto item = drop("rooms/salt.png", 500);
    ASSERT_EQ(files->tasks.size(), 1u);
    files->tasks.at(0)->finish(testsupport::pngBytes(40, 40));
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return item->picture() != nullptr; }));
    const auto picture = item->picture();
    EXPECT_FLOAT_EQ(picture->x(), 667);
    EXPECT_FLOAT_EQ(picture->y(), 375);
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(picture->alpha(), 0.5f);
    const platform::display::Point target = item->targetPoint();
    EXPECT_LE(std::fabs(target.x - 667), AnimatedDropItem::SPREAD);
    EXPECT_LE(std::fabs(target.y - 375), AnimatedDropItem::SPREAD);

    advance(AnimatedDropItem::ENTRANCE_SECONDS);
    EXPECT_FLOAT_EQ(picture->x(), target.x);
    EXPECT_FLOAT_EQ(picture->y(), target.y);
    EXPECT_FLOAT_EQ(picture->alpha(), 1);
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.2f) << "grown by the UI's horizontal scale";
    advance(0.45);
    EXPECT_FALSE(item->gone()) << "it waits its life";
    EXPECT_TRUE(removed.empty());
    advance(0.05 + AnimatedDropItem::LEAVE_SECONDS + 0.02);
    EXPECT_TRUE(item->gone());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], item);
}

TEST_F(AnimatedDropItemTest, APickupWithoutAPictureGoesAtOnceAndTheKindsHaveTheirOwnPictures) {
    const auto item = drop(AnimatedDropItem::COIN, 500);
    ASSERT_EQ(files->tasks.size(), 1u);
    EXPECT_EQ(item->imageSrc(), "app:/common/items/drop_coin.png");
    files->tasks.at(0)->finish("not a picture");
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return item->gone(); }));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(item->picture(), nullptr);
}
