/*
 * Takes a pickup from loading through entrance, waiting and leaving to gone, with the picture
 * requests, the clock and the sounds in the test's hands. The fixture answers file requests by
 * index, moves a juggler of its own in frame-sized steps and counts what the audio player started.
 * A test gets a pickup from shown(), advances to either side of a phase boundary and compares
 * state, picture and the `removed` list. Request indexes follow the order in which pickups are
 * made, so adding one earlier shifts the numbers after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/utils/NewMath.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/AnimatedDropItem.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "support/PngBytes.h"
#include "support/TurnUntil.h"

using namespace game;
namespace pd = platform::display;

namespace {

// A pickup over a real loader whose picture requests the test answers, in a view port
// `Width` wide.
template <int Width>
struct DropItemFixture : loadertest::LoaderFixture {
    test::ViewPortRoot root{Width, 750};
    pd::Juggler juggler;
    std::shared_ptr<loadertest::ManualFactory> files;
    std::shared_ptr<AudioPlayer> audio = std::make_shared<AudioPlayer>();
    std::shared_ptr<pd::Sprite> layer = std::make_shared<pd::Sprite>();
    std::vector<std::shared_ptr<AnimatedDropItem>> removed;

    void SetUp() override {
        LoaderFixture::SetUp();
        files = manual();
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.getInstance<Atlases>()->register_();
        in.map<AudioPlayer>().toValue(audio);
        in.map<NtfClearRoomEffects>().asSingleton();
        in.map<NtfRemoveFromSceneDropItem>().asSingleton();
        in.getInstance<NtfRemoveFromSceneDropItem>()->add(
            [this](const std::shared_ptr<AnimatedDropItem>& item) { removed.push_back(item); });
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        // The pickups come off the layer while the injector and the juggler are still in place.
        // The tween helper is static, so it must let go of the juggler before the fixture dies.
        layer->removeChildren();
        TweenAnimationUtils::useJuggler(nullptr);
        LoaderFixture::TearDown();
    }

    std::shared_ptr<AnimatedDropItem> drop(const std::string& kind, double life) {
        auto item = layer->addChild(std::make_shared<AnimatedDropItem>(kind, life));
        in.injectInto(item);
        return item;
    }
    // A pickup whose picture (size × size) has arrived.
    // Each of its own picture, so that each asks the loader.
    std::shared_ptr<AnimatedDropItem> shown(double life, int size = 40) {
        // The count before the drop is the index the new request will get, and it also names the
        // picture: the first pickup asks for rooms/pickup0.png as task 0.
        const size_t task = files->tasks.size();
        auto item = drop("rooms/pickup" + std::to_string(task) + ".png", life);
        EXPECT_EQ(files->tasks.size(), task + 1);
        files->tasks.at(task)->finish(testsupport::pngBytes(size, size));
        EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return item->picture() != nullptr; }));
        return item;
    }
    void advance(double seconds) {
        // Whole frames first, then the rest: 0.06 s becomes three steps of 1/60 and one of 0.01.
        // The 1e-9 bound keeps rounding left over from the subtractions from adding an extra,
        // almost empty step.
        for (; seconds > 1e-9; seconds -= 1.0 / 60) juggler.advanceTime(std::min(seconds, 1.0 / 60));
    }
    // Sends a touch that has just begun straight to the picture, with no hit test. The pickup must
    // have its picture at that moment, so tap it neither while it loads nor after it is gone.
    void tap(AnimatedDropItem& item) {
        auto finger = std::make_shared<pd::Touch>(1);
        finger->setPhase(pd::TouchPhase::Began);
        finger->setTapCount(1);
        finger->setTarget(item.picture());
        pd::TouchEvent event({finger}, false, false);
        item.picture()->dispatchEvent(event);
    }
    long sounds(const std::string& url) const {
        return std::count(audio->startedSounds().begin(), audio->startedSounds().end(), url);
    }
    // The loader's item of a picture, claimed by the test as well.
    std::shared_ptr<ResourceItem> claimed(const std::string& url) {
        const ResourceParam param(url, ResourceType::IMAGE, "UIImage", true, false);
        return assets->getResourceItem(watcher, param);
    }
    // Turns the loop until the loader has answered the request for `url`.
    void answered(size_t task, const std::string& url, const std::string& bytes) {
        bool done = false;
        // The listener goes on before the task finishes, so the answer cannot be missed.
        // Completion is awaited for unreadable bytes as well, which is how a test gets a broken
        // picture.
        claimed(url)->addComplete([&](const auto&) { done = true; });
        files->tasks.at(task)->finish(bytes);
        ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return done; }));
    }
    std::shared_ptr<loadertest::TestRefer> watcher = std::make_shared<loadertest::TestRefer>();
};

using AnimatedDropItemTest = DropItemFixture<1334>;
// The centre is at 100: a 40 px picture (20 at half scale) falls within half a picture
// of the left edge for an x offset of -90 or less.
using NarrowDropItemTest = DropItemFixture<200>;

}  // namespace

// Life is in milliseconds and the clock in seconds, so a life of 500 should end 0.5 s after the
// entrance. The checks bracket that moment: still waiting at 0.45 s, leaving at 0.51 s.
TEST_F(AnimatedDropItemTest, AnUntappedPickupArcsOutSettlesWaitsItsLifeBouncesAndShrinksAway) {
    const auto item = shown(500);
    const auto picture = item->picture();
    EXPECT_FLOAT_EQ(picture->x(), 667);
    EXPECT_FLOAT_EQ(picture->y(), 375);
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(picture->alpha(), 0.5f);
    const pd::Point target = item->targetPoint();
    EXPECT_LE(std::fabs(target.x - 667), AnimatedDropItem::SPREAD);
    EXPECT_LE(std::fabs(target.y - 375), AnimatedDropItem::SPREAD);
    const auto claims = claimed("rooms/pickup0.png");
    EXPECT_EQ(claims->refersCount(), 2);

    advance(0.1);
    EXPECT_GT(std::fabs(picture->x() - 667), 0) << "moving out";
    advance(AnimatedDropItem::ENTRANCE_SECONDS - 0.1);
    EXPECT_EQ(item->state(), AnimatedDropItem::State::Waiting);
    EXPECT_FLOAT_EQ(picture->x(), target.x);
    EXPECT_FLOAT_EQ(picture->y(), target.y);
    EXPECT_FLOAT_EQ(picture->alpha(), 1);
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.2f) << "grown by the UI's horizontal scale";
    EXPECT_TRUE(item->waiting());
    advance(AnimatedDropItem::SETTLE_SECONDS);
    EXPECT_NEAR(picture->scaleX(), 1.0f, 1e-4) << "settled to the UI's horizontal scale";
    advance(0.45 - AnimatedDropItem::SETTLE_SECONDS);
    EXPECT_EQ(item->state(), AnimatedDropItem::State::Waiting) << "it waits its life";
    advance(0.06);
    EXPECT_EQ(item->state(), AnimatedDropItem::State::Leaving);
    EXPECT_FALSE(item->waiting());
    advance(0.1);
    EXPECT_NEAR(picture->scaleX(), AnimatedDropItem::BOUNCE_SCALE, 0.1) << "the bounce";
    EXPECT_EQ(sounds(AnimatedDropItem::LEAVE_SOUND), 0) << "the leave sound follows the bounce";
    // With 0.2 s for the bounce, this lands about 0.03 s into the shrinking. The next step stops
    // some 0.02 s short of its end and the last one passes it, which ties the removal to
    // LEAVE_SECONDS.
    advance(0.12);
    EXPECT_EQ(sounds(AnimatedDropItem::LEAVE_SOUND), 1);
    EXPECT_TRUE(removed.empty());
    advance(AnimatedDropItem::LEAVE_SECONDS - 0.05);
    EXPECT_TRUE(removed.empty());
    advance(0.08);
    EXPECT_TRUE(item->gone());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], item);
    EXPECT_EQ(sounds(AnimatedDropItem::COLLECT_SOUND), 0);
    // Gone, it holds nothing: no claim on its picture, nothing on the clock.
    EXPECT_EQ(claims->refersCount(), 1);
    EXPECT_EQ(juggler.numObjects(), 0u);
    EXPECT_EQ(item->picture(), nullptr);
}

// A life of 0 needs no waiting and one of 2 ms is over within the single extra frame of about 17
// ms, so both are found leaving at the same check.
TEST_F(AnimatedDropItemTest, AShortLifeLeavesRightAfterTheEntranceWithoutTheCollectSound) {
    for (const double life : {0.0, 2.0}) {
        SCOPED_TRACE(life);
        const auto item = shown(life);
        advance(AnimatedDropItem::ENTRANCE_SECONDS + 1.0 / 60);
        EXPECT_EQ(item->state(), AnimatedDropItem::State::Leaving);
        advance(0.2 + AnimatedDropItem::LEAVE_SECONDS + 0.05);
        EXPECT_TRUE(item->gone());
    }
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(sounds(AnimatedDropItem::COLLECT_SOUND), 0);
    EXPECT_EQ(sounds(AnimatedDropItem::LEAVE_SOUND), 2);
}

TEST_F(AnimatedDropItemTest, ATapDuringTheEntranceLeavesOnceAndStartsNoTimerAfterwards) {
    const auto item = shown(5000);
    advance(0.1);
    tap(*item);
    tap(*item);
    EXPECT_EQ(sounds(AnimatedDropItem::COLLECT_SOUND), 1) << "the second tap finds it leaving";
    EXPECT_EQ(item->state(), AnimatedDropItem::State::Leaving);
    advance(AnimatedDropItem::ENTRANCE_SECONDS);
    EXPECT_FALSE(item->waiting()) << "the entrance's end starts no waiting timer";
    advance(0.2 + AnimatedDropItem::LEAVE_SECONDS);
    EXPECT_TRUE(item->gone());
    // Six seconds outlast the 5 s life: a waiting timer started after the tap would fire in here
    // and show up as a second removal or leave sound.
    advance(6);
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(sounds(AnimatedDropItem::LEAVE_SOUND), 1);
    EXPECT_EQ(juggler.numObjects(), 0u);
}

TEST_F(AnimatedDropItemTest, ClearingTheRoomEffectsSendsEveryPickupAwayWithoutTheCollectSound) {
    const auto waiting = shown(5000);
    advance(AnimatedDropItem::ENTRANCE_SECONDS + 0.1);
    ASSERT_EQ(waiting->state(), AnimatedDropItem::State::Waiting);
    const auto loading = drop("rooms/loading.png", 500);
    const auto broken = drop("rooms/broken.png", 500);
    // The waiting pickup asked first and the loading one second, so the broken picture is task 2;
    // task 1 stays unanswered until the end of the test.
    answered(2, "rooms/broken.png", "not a picture");
    EXPECT_EQ(broken->state(), AnimatedDropItem::State::Loading) << "an empty pickup stays";
    EXPECT_EQ(broken->container().numChildren(), 0);

    in.getInstance<NtfClearRoomEffects>()->dispatch();
    EXPECT_TRUE(loading->gone()) << "one still loading goes at once";
    EXPECT_TRUE(broken->gone());
    // The two without a picture have no bounce to play, so their leave sounds start at the
    // dispatch; the third comes after the waiting pickup's bounce.
    EXPECT_EQ(sounds(AnimatedDropItem::LEAVE_SOUND), 2);
    EXPECT_EQ(waiting->state(), AnimatedDropItem::State::Leaving);
    EXPECT_FALSE(waiting->waiting());
    advance(0.2 + AnimatedDropItem::LEAVE_SECONDS + 0.05);
    EXPECT_TRUE(waiting->gone());
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(sounds(AnimatedDropItem::COLLECT_SOUND), 0);
    EXPECT_EQ(sounds(AnimatedDropItem::LEAVE_SOUND), 3);

    // A picture that arrives after its pickup went is not shown.
    files->tasks.at(1)->finish(testsupport::pngBytes(40, 40));
    // Nothing is expected to happen, so there is no condition to wait for; ten turns give the late
    // answer room to arrive.
    for (int i = 0; i < 10; ++i) loop->turn();
    EXPECT_EQ(loading->picture(), nullptr);
}

TEST_F(AnimatedDropItemTest, PickupsOfOneRequestPopOutToIndependentSpotsNearTheCentre) {
    std::vector<pd::Point> targets;
    targets.reserve(5);
    for (int i = 0; i < 5; ++i) targets.push_back(shown(500)->targetPoint());
    for (const pd::Point& target : targets) {
        EXPECT_LE(std::fabs(target.x - 667), AnimatedDropItem::SPREAD);
        EXPECT_LE(std::fabs(target.y - 375), AnimatedDropItem::SPREAD);
    }
    std::sort(targets.begin(), targets.end(),
              [](const pd::Point& a, const pd::Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    EXPECT_EQ(std::unique(targets.begin(), targets.end(),
                          [](const pd::Point& a, const pd::Point& b) { return a.x == b.x && a.y == b.y; }) -
                  targets.begin(),
              5);
}

TEST_F(NarrowDropItemTest, ATargetWithinHalfAPictureOfTheLeftEdgeMovesOneAndAHalfPicturesIn) {
    uint64_t seed = 0;
    // Looks for a seed whose first draw gives an x offset of -90 or less. The search ends by
    // finding one, so it relies on SPREAD being at least 90.
    for (;; ++seed) {
        platform::core::Random probe(seed);
        if (NewMath::random(probe, -AnimatedDropItem::SPREAD, AnimatedDropItem::SPREAD) <= -90) break;
    }
    // The seed goes in before the pickup is made and counts on the x offset being the first number
    // drawn from it. Then x is at most 100 - 90 = 10, half of the 20 px picture, and the target
    // moves to 1.5 * 20 = 30.
    in.getInstance<platform::core::Random>()->seed(seed);
    const auto item = shown(500);
    EXPECT_FLOAT_EQ(item->targetPoint().x, 1.5f * 20);
}
